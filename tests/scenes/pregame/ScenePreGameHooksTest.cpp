/*
 * Drives the pre-game screen from the outside: a test opens the scene with arguments for a mission
 * or event page, calls the handlers that buttons would call, and steps the loop until the effect
 * can be read from the view, the logic, the arguments or the recorded requests. Player data and
 * the running event live in state shared with the controller, so event pages need macaronEvent
 * before open. Popups and requests take frames to arrive, which is why most checks sit behind
 * until. Component pointers are looked up afresh after a popup opens or closes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "devtools/DebugPanel.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/Loop.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "player/prefs/EventHelp.h"
#include "scenes/SceneArrivals.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/draws/SceneGachaController.h"
#include "scenes/events/shared/UIEventMacaronController.h"
#include "scenes/friends/shared/FollowerBoostListController.h"
#include "scenes/home/shared/UIPopupFirstViewCheerCtrl.h"
#include "scenes/pregame/BoostRows.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "scenes/pregame/ScenePreGameLogic.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/SelectablePuzzleItems.h"
#include "scenes/pregame/helpers/UIHelperListElement.h"
#include "scenes/pregame/helpers/UIPopupHelperListController.h"
#include "scenes/pregame/panel/UIPreGameController.h"
#include "storage/master/EventMasters.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/kvs/KvsManager.h"
#include "storage/records/LocalDBManager.h"
#include "ui/dialogs/UIDialogEventPlayGuide.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/SceneChange.h"

namespace {
namespace ScenePreGameHooksTests {

using Brevant::App::PreGame::PuzzleItem;
using Brevant::App::PreGame::SelectablePuzzleItems;
using PreGameTests::BoostRow;
using PreGameTests::GameMode;
using PreGameTests::PreGameArgs;
using PreGameTests::ScenePreGameController;
using Target = PreGameArgs::EFirstTargetUI;
using ChanceTimeData = Brevant::Data::TypeMap::Basic::Everytime::ChanceTimeData;

class ScenePreGameHooksTest : public PreGameTests::PreGameSceneFixture {
protected:
    // The base fixture is set up first, then the replies these tests add. SceneGacha is registered
    // as a single object with an ArrivalController, so a change to the draw scene can be observed
    // by its arrival record alone.
    void SetUp() override {
        PreGameSceneFixture::SetUp();
        sample("/api/cheering_boost/select_cheering_boost", {{"server_time", nullptr}});
        sample("/api/gacha/get_gacha_open_list", {{"server_time", nullptr}});
        Engine::SceneManager::Register("SceneGacha", [] {
            Engine::SceneObject::Create("GachaController")
                ->AddComponent<PreGameTests::ArrivalController>("Gacha");
        });
    }

    // The helper list opened from the start menu, once its rows are bound.
    static Brevant::App::PreGame::UIPopupHelperListController* openHelperList(
        ScenePreGameController& controller) {
        using Brevant::App::PreGame::UIHelperListElement;
        using Brevant::App::PreGame::UIPopupHelperListController;
        controller.OnHelperSelect();
        UIPopupHelperListController* list = nullptr;
        // The list counts as ready only when its first row has a helper and an icon and the view
        // has its OnSelectHelper handler; a press before that would have nothing to act on. The
        // lookup is repeated on each poll because the popup may not exist yet. A wait that runs
        // out only records a failure and may return null, so callers assert the pointer.
        EXPECT_TRUE(until([&list] {
            const auto found = Engine::SceneObject::FindComponentsOfType<UIPopupHelperListController>();
            list = found.empty() ? nullptr : found.front();
            if (!list) {
                return false;
            }
            const auto rows = list->GetSceneObject()->GetComponentsInChildren<UIHelperListElement>();
            return !rows.empty() && rows.front()->Helper() && rows.front()->Icon() &&
                   list->view->OnSelectHelper;
        }));
        Engine::Loop::StepFrames(3, 1.0f / 60.0f);
        return list;
    }

    // Matches the whole dialog text, not a part of it, and gives false when the wait ends without
    // such a dialog.
    static bool dialogShown(const std::string& text) {
        return until([&text] {
            const auto shown = DialogTexts();
            return std::find(shown.begin(), shown.end(), text) != shown.end();
        });
    }

    // The boost items A (21: gold 80, jewel 8) and B (22: gold 50, jewel 5, one ticket held) on offer.
    static void offerItems(ScenePreGameController& controller) {
        // The ticket goes to item 22 alone, so item 21 can be paid for only with gold or jewels.
        // Replacing SelectPuzzleItem drops whatever the opened scene had on offer, so this has to
        // follow open.
        data().User().UserItems->AddItem(22, 1);
        controller.Logic().SelectPuzzleItem =
            SelectablePuzzleItems({BoostRow(21, 80, 8), BoostRow(22, 50, 5)});
    }
    // The index is the position on offer, not the item id: after offerItems, 0 is item 21 and 1 is
    // item 22.
    static const PuzzleItem& item(ScenePreGameController& controller, std::size_t index) {
        return *controller.Logic().SelectPuzzleItem.HasItems()[index];
    }

    // The frame showing the title, once it is there; none when none comes.
    static Brevant::UI::UIPopupFramePrefab* frameTitled(const std::string& title, int frames = 600) {
        Brevant::UI::UIPopupFramePrefab* found = nullptr;
        until(
            [&] {
                // The loop doesn't stop at a match, so with two frames of the same title the later
                // one in Dialogs() is returned.
                for (auto* frame : Dialogs()) {
                    if (frame->TitleText() == title) {
                        found = frame;
                    }
                }
                return found != nullptr;
            },
            frames);
        return found;
    }
    static std::shared_ptr<PreGameArgs> macaronArgs() {
        return PreGameArgs::CreateEventPage(stage(), nullptr, GameMode::Macaron, nullptr, false);
    }
};

TEST_F(ScenePreGameHooksTest, AnItemIsToggledOnlyWhenGoldJewelsOrATicketPayForIt) {
    ScenePreGameController* controller = open(missionArgs());
    ASSERT_NE(controller, nullptr);
    offerItems(*controller);
    // Item 21 asks for 80 gold or 8 jewels. With both set to 0 and no ticket for it, the tap has
    // to end in the dialog and leave the selection off.
    data().User().Gold = 0;
    data().User().SetJewelFree(0);
    auto& selection = controller->Logic().SelectPuzzleItem;

    controller->onTapItem(item(*controller, 0));
    EXPECT_TRUE(dialogShown(Brevant::Localizer::LocalizeUtil::GetString("AppClose_0001")));
    EXPECT_FALSE(selection.Item(21));

    // The ticket pays with no jewels at all.
    controller->onTapItem(item(*controller, 1));
    EXPECT_TRUE(selection.Item(22));
    controller->onTapItem(item(*controller, 1));
    EXPECT_FALSE(selection.Item(22));
}

TEST_F(ScenePreGameHooksTest, InTheTutorialStageAPurchaseOrPresentKeepsTheSelection) {
    ScenePreGameController* controller = open(missionArgs());
    ASSERT_NE(controller, nullptr);
    offerItems(*controller);
    data().User().Gold = 1000;
    controller->onTapItem(item(*controller, 0));
    ASSERT_TRUE(controller->Logic().SelectPuzzleItem.Item(21));

    // Both ways of clearing the selection are tried while the tutorial stage is still unfinished,
    // and one check covers them. Below, the same onRecievedPresent call does clear it, with
    // nothing but this flag changed.
    data().Tutorial().IsTutorialStageEnd = false;
    controller->resetPuzzleItemSelected();
    controller->preGameController->onRecievedPresent();
    EXPECT_TRUE(controller->Logic().SelectPuzzleItem.Item(21));

    data().Tutorial().IsTutorialStageEnd = true;
    controller->preGameController->onRecievedPresent();
    EXPECT_FALSE(controller->Logic().SelectPuzzleItem.IsSelectedItems());
}

TEST_F(ScenePreGameHooksTest, ATappedHelperRowIsTakenForThePlayAndShownInTheTeamStrip) {
    using Brevant::App::PreGame::UIHelperListElement;
    ScenePreGameController* controller = open(missionArgs());
    ASSERT_NE(controller, nullptr);
    auto* list = openHelperList(*controller);
    ASSERT_NE(list, nullptr);
    auto* row = list->GetSceneObject()->GetComponentsInChildren<UIHelperListElement>().front();
    // Kept before the press, because choosing a helper closes the popup and its rows go with it.
    const auto chosen = row->Helper();
    press(row->Icon()->GetSceneObject());
    // The popup's disappearance is the sign that the choice has gone through; the logic and the
    // view are read only after it.
    ASSERT_TRUE(until([] {
        return Engine::SceneObject::FindComponentsOfType<Brevant::App::PreGame::UIPopupHelperListController>()
            .empty();
    }));
    EXPECT_EQ(controller->Logic().Helper, chosen);
    EXPECT_EQ(controller->view->TeamEditHelper(), chosen);
    // Not an event page: the event bonus icon is left alone.
    EXPECT_EQ(controller->view->BonusIconHelper(), nullptr);
}

TEST_F(ScenePreGameHooksTest, AHelperChosenOnTheMacaronBonusStageAlsoTakesTheEventBonusIcon) {
    using Brevant::App::PreGame::UIHelperListElement;
    macaronEvent("star drop");
    ScenePreGameController* controller = open(macaronArgs());
    ASSERT_NE(controller, nullptr);
    // The bonus stage has to be active before a helper is picked: the icon takes the helper as
    // part of the choice, while on a mission page the same press leaves it null.
    controller->SetActiveMacaronBonusStage();
    auto* list = openHelperList(*controller);
    ASSERT_NE(list, nullptr);
    auto* row = list->GetSceneObject()->GetComponentsInChildren<UIHelperListElement>().front();
    const auto chosen = row->Helper();
    press(row->Icon()->GetSceneObject());
    ASSERT_TRUE(until([] {
        return Engine::SceneObject::FindComponentsOfType<Brevant::App::PreGame::UIPopupHelperListController>()
            .empty();
    }));
    EXPECT_EQ(controller->view->TeamEditHelper(), chosen);
    EXPECT_EQ(controller->view->BonusIconHelper(), chosen);
}

TEST_F(ScenePreGameHooksTest, ALongPressOnAHelperShowsItsMemberAfterTheFade) {
    using Brevant::App::PreGame::UIHelperListElement;
    using Brevant::UI::MemberInfomation::UIMemberInfomationController;
    using namespace Brevant::Data::TypeMap::MasterData;
    // The helper's member has its master row, so that the fetched member can be shown.
    MemberMst master;
    master.memberMstId = 2001;
    master.personalMstId = 101;
    std::vector<MemberMst> rows{master};
    Brevant::Core::Manager::LocalDBManager::LocalInsertData(
        rows, Brevant::Core::Manager::LocalDBManager::InsertType::Default, nullptr);
    // The inserted row becomes visible through the table only after Expand, which may need several
    // frames, hence the wait on the count before the scene is opened.
    auto& table = MemberMasterTables::Current().members;
    table.Expand(nullptr);
    ASSERT_TRUE(until([&table] { return table.GetCount() >= 1; }));
    player();
    ScenePreGameController* controller = open(missionArgs());
    ASSERT_NE(controller, nullptr);
    auto* list = openHelperList(*controller);
    ASSERT_NE(list, nullptr);
    auto* row = list->GetSceneObject()->GetComponentsInChildren<UIHelperListElement>().front();
    const auto helper = row->Helper();
    // The reply names the helper's member id, so it can be prepared only once a row is bound, and
    // it must be in place before the press that sends the request.
    sample("/api/profile/select_member_profile",
           {{"server_time", nullptr}, {"with", {{"memberId", helper->MemberId()}}}});
    // The 0.8 hold is what separates this from the plain press that chooses a helper in the tests
    // above.
    press(row->Icon()->GetSceneObject(), 0.8f);
    UIMemberInfomationController* panel = nullptr;
    ASSERT_TRUE(until([&panel] {
        const auto found = Engine::SceneObject::FindComponentsOfType<UIMemberInfomationController>();
        panel = found.empty() ? nullptr : found.front();
        return panel != nullptr;
    }));
    // The request is searched as text for the helper's user id, so the check doesn't depend on
    // which field carries it. On failure the whole payload is printed.
    const auto payload = sentPayload("/api/profile/select_member_profile");
    EXPECT_EQ(payload.dump().find(std::to_string(helper->UserId())) != std::string::npos, true)
        << payload.dump();
    EXPECT_FALSE(panel->ButtonsEnabled());
    // The long press chose nobody.
    EXPECT_EQ(list->context().CurrentHelper, nullptr);
    panel->OnClickClose();
    EXPECT_TRUE(until(
        [] { return Engine::SceneObject::FindComponentsOfType<UIMemberInfomationController>().empty(); }));
}

TEST_F(ScenePreGameHooksTest, TheCheeringExplanationOpensOnlyAtTheDevicesFirstPress) {
    using Brevant::Scenes::Friends::FollowerBoostListController;
    using Brevant::Scenes::Home::UIPopupFirstViewCheerCtrl;
    ScenePreGameController* controller = open(missionArgs());
    ASSERT_NE(controller, nullptr);
    // Forgets what has been viewed, so that the next press counts as the first one whatever the
    // data held before.
    data().Tutorial().firstViewdClear();

    controller->OnClickExpBoost();
    auto explanations = Engine::SceneObject::FindComponentsOfType<UIPopupFirstViewCheerCtrl>();
    ASSERT_EQ(explanations.size(), 1u);
    // Close is called only once the explanation reports itself shown; the follower list then comes
    // up after it, without a second press.
    ASSERT_TRUE(until([&explanations] { return explanations.front()->IsShown(); }));
    explanations.front()->Close();
    FollowerBoostListController* list = nullptr;
    ASSERT_TRUE(until([&list] {
        const auto found = Engine::SceneObject::FindComponentsOfType<FollowerBoostListController>();
        list = found.empty() ? nullptr : found.front();
        return list != nullptr;
    }));
    list->Close();
    // The count asked at the list's close is shown and kept for the play.
    ASSERT_TRUE(until([controller] { return controller->view->FollowerBoostShown() == 45; }));
    ASSERT_NE(controller->Arguments()->BoostList, nullptr);
    EXPECT_EQ(controller->Arguments()->BoostList->selectCheeringBoostCount.totalBoost, 45);
    Engine::Loop::StepFrames(2, 1.0f / 60.0f);

    // The second press must lead straight to the list. The explanation is looked for only after
    // the list has appeared, so one that opened ahead of it would still have had its chance to
    // show.
    controller->OnClickExpBoost();
    EXPECT_TRUE(until(
        [] { return !Engine::SceneObject::FindComponentsOfType<FollowerBoostListController>().empty(); }));
    EXPECT_TRUE(Engine::SceneObject::FindComponentsOfType<UIPopupFirstViewCheerCtrl>().empty());
}

TEST_F(ScenePreGameHooksTest, ChanceTimeShowsItsBonusAndWhetherItRuns) {
    struct Case {
        const char* name;
        bool known;
        Solvane::DateTime endTime;
        bool shownAtEntry;
    };
    const std::vector<Case> cases = {
        {"running", true, farAhead, true},
        {"ended", true, longAgo, false},
        {"none told", false, farAhead, false},
    };
    macaronEvent("star drop");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The event data outlives a pass of the loop, so without the reset the "none told" case
        // would still see the chance time of the case before it.
        data().EventInfo.chanceTimeData.reset();
        if (c.known) {
            data().EventInfo.chanceTimeData = ChanceTimeData{.value = 150, .endTime = c.endTime};
        }
        ScenePreGameController* controller = open(macaronArgs());
        ASSERT_NE(controller, nullptr);
        const auto& shown = controller->view->ChanceTime();
        EXPECT_EQ(shown.isChance, c.shownAtEntry);
        EXPECT_EQ(controller->view->IsChanceTimeShown(), c.shownAtEntry);
        if (c.known) {
            // The stored value is a percentage and the view gets a factor: 150 becomes 1.5. It is
            // filled in for the ended case too, where only isChance and the block's visibility are
            // off.
            EXPECT_FLOAT_EQ(shown.Bonus, 1.5f);
            EXPECT_EQ(shown.KomaName, "star drop");
            // Once the page says a chance time has begun, it runs; the block still hides at its end.
            data().EventInfo.chanceTimeData->endTime = farAhead;
            // For the ended case this turns the block from hidden to shown; for the running case
            // it must simply stay shown.
            controller->uiMacaronController->ChanceTimeStart();
            EXPECT_TRUE(controller->view->IsChanceTimeShown());
        }
    }
}

TEST_F(ScenePreGameHooksTest, TheBonusStageHidesTheChanceTimeUntilItsStartMenuIsLeft) {
    macaronEvent("star drop");
    data().EventInfo.chanceTimeData = ChanceTimeData{.value = 120, .endTime = farAhead};
    ScenePreGameController* controller = open(macaronArgs());
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->view->IsChanceTimeShown());

    // Entering the bonus stage changes both the shared game mode and the arguments' first target,
    // and leaving it must put both back, so the two are checked as a pair on either side.
    controller->SetActiveMacaronBonusStage();
    EXPECT_EQ(data().GameMode, GameMode::MacaronBonusStage);
    EXPECT_EQ(controller->Arguments()->FirstTargetUI, Target::EventMacaronBonusStage);
    EXPECT_FALSE(controller->view->IsChanceTimeShown());
    // Chance time beginning on the bonus stage stays hidden.
    controller->uiMacaronController->ChanceTimeStart();
    EXPECT_FALSE(controller->view->IsChanceTimeShown());

    // OnChallenge brings up the start menu, so that OnBack has a menu to leave. The chance time is
    // still running, as its end lies far ahead, and therefore shows again on the Macaron page.
    controller->OnChallenge(-1);
    controller->OnBack();
    EXPECT_EQ(data().GameMode, GameMode::Macaron);
    EXPECT_EQ(controller->Arguments()->FirstTargetUI, Target::EventMacaron);
    EXPECT_TRUE(controller->view->IsChanceTimeShown());
}

TEST_F(ScenePreGameHooksTest, TheEventDrawOpensTheDrawScreenUnlessTheCurtainIsClosing) {
    macaronEvent("star drop");
    ScenePreGameController* controller = open(macaronArgs());
    ASSERT_NE(controller, nullptr);

    Brevant::UI::SceneChange::SetIsSceneChangeing(true);
    controller->uiMacaronController->OnClickGacha();
    // Ten frames give a request time to go out, so that finding none means the click was ignored
    // and not merely pending.
    Engine::Loop::StepFrames(10, 1.0f / 60.0f);
    const auto sent = sentPaths();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "/api/gacha/get_gacha_open_list"), 0);

    // The flag is static and stays set until cleared, and the second click would be ignored like
    // the first.
    Brevant::UI::SceneChange::SetIsSceneChangeing(false);
    controller->uiMacaronController->OnClickGacha();
    ASSERT_TRUE(arrivedAt("Gacha"));
    // The iterator is dereferenced without a check against end(); the arrivedAt assertion above
    // guarantees that a "Gacha" record exists.
    const auto& arrival = std::find_if(PreGameTests::ArrivalController::arrivals.begin(),
                                       PreGameTests::ArrivalController::arrivals.end(),
                                       [](const auto& a) { return a.scene == "Gacha"; });
    EXPECT_NE(std::dynamic_pointer_cast<Brevant::Scenes::Gacha::SceneGachaController::Args>(arrival->args),
              nullptr);
}

TEST_F(ScenePreGameHooksTest, EachEventPageOpensItsPlayGuideAtTheFirstEntryOfTheEventWithItsPagesPictures) {
    struct Case {
        const char* name;
        std::int32_t eventType;
        std::shared_ptr<PreGameArgs> args;
        std::vector<std::string> pictures;
    };
    const std::vector<Case> cases{
        {"macaron", 1, macaronArgs(),
         {"eventplaygudeimage00000007_1", "eventplaygudeimage00000007_2", "eventplaygudeimage00000007_3"}},
        {"tower", 2, PreGameArgs::CreateTowerEventPage(stage(), nullptr, GameMode::Tower, nullptr, false),
         {"eventplaygudeimage00000007_1", "eventplaygudeimage00000007_2"}}};
    const std::string title = Brevant::Localizer::LocalizeUtil::GetString("PreGame_0035");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        macaronEvent("star drop", farAhead, c.eventType);
        // A default record overwrites the stored one, so each case starts with its guide unseen.
        // It is not written again before the second open below, which relies on what the first
        // open stored.
        Brevant::App::ClientData::Prefs::EventHelp unseen;
        Brevant::Core::Manager::KvsManager::Instance().SetData(unseen);
        // Requested pictures pile up across openings, and the comparison below needs those of this
        // opening alone, in page order.
        guides->asked.clear();
        ASSERT_NE(open(c.args), nullptr);
        auto* frame = frameTitled(title);
        ASSERT_NE(frame, nullptr) << ::testing::PrintToString(DialogTexts());
        EXPECT_EQ(guides->asked, c.pictures);
        auto* guide = frame->GetSceneObject()->GetComponentInChildren<Brevant::UI::UIDialogEventPlayGuide>();
        ASSERT_NE(guide, nullptr);
        // Page 0 is already centred when the guide opens, so Next is pressed one time fewer than
        // there are pictures: with three, the centre reads 1 and then 2. The 40 frames let the
        // slide finish before the centre is read.
        for (std::size_t page = 1; page < c.pictures.size(); ++page) {
            EXPECT_TRUE(frame->ButtonYes().IsInteractable()) << "Next before the last page";
            frame->ButtonYes().Press();
            Engine::Loop::StepFrames(40, 1.0f / 60.0f);
            EXPECT_EQ(guide->view->center->GetCenterNo(), static_cast<int>(page));
        }
        EXPECT_FALSE(frame->ButtonYes().IsInteractable()) << "no Next on the last page";
        EXPECT_TRUE(frame->ButtonNo().IsInteractable()) << "Back past the first page";
        frame->BottomClose().Press();
        // The closed frame is looked for by title among the current dialogs, since the old pointer
        // may no longer be valid.
        ASSERT_TRUE(until([&] {
            const auto shown = Dialogs();
            return std::none_of(shown.begin(), shown.end(), [&](auto* f) { return f->TitleText() == title; });
        }));

        ASSERT_NE(open(c.args), nullptr) << "the same event again";
        Engine::Loop::StepFrames(30, 1.0f / 60.0f);
        for (auto* shown : Dialogs()) {
            EXPECT_NE(shown->TitleText(), title) << "the guide shows once an event";
        }
    }
}

TEST_F(ScenePreGameHooksTest,
       TheMacaronGuideOpensNothingWithoutPagesAndTheDeveloperPanelOnlyInADeveloperBuild) {
    macaronEvent("star drop");
    ScenePreGameController* controller = open(macaronArgs());
    ASSERT_NE(controller, nullptr);
    controller->uiMacaronController->SetPlayGuidePageList({});
    // Other dialogs may already be open after entry, so the number before and after is compared
    // instead of expecting none.
    const auto before = Dialogs().size();
    controller->OnPlayGuide();
    Engine::Loop::StepFrames(3, 1.0f / 60.0f);
    EXPECT_EQ(Dialogs().size(), before);

    controller->OnDebugPanel();
    const auto panels = Engine::SceneObject::FindComponentsOfType<Brevant::Support::DebugPanel>();
    // The expected number follows the build the tests run in: one panel in a debug build, none
    // otherwise. The tab is checked only when there is a panel.
    ASSERT_EQ(panels.size(), Engine::Application::IsDebugBuild() ? 1u : 0u);
    if (!panels.empty()) {
        EXPECT_EQ(panels.front()->ShownTab(), Brevant::Support::DebugPanel::Tab::Options);
    }
}

}  // namespace ScenePreGameHooksTests
}  // namespace
