/*
 * Plays a user on the mission panel with no window, against the local server. Taps go through the
 * screen at a widget's centre where the hit test matters; other steps call the handlers directly.
 * Requests are answered by a sample or by a scripted error, put in place before the action that
 * sends them, and the tests wait on conditions because answers arrive over several frames. Hooks
 * in the shared PlayerRequests object are replaced to catch help pages and to answer the jewel
 * balance, and are put back afterwards. The remaining tests work on the team's models and buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/events/CanvasHitTest.h"
#include "engine/layout/UiFixture.h"
#include "engine/loop/Screen.h"
#include "engine/render/ModelStandIn.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "network/NetworkManager.h"
#include "player/PlayerRequests.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/friends/SceneFriendArgs.h"
#include "scenes/home/shared/PresentBoxMainController.h"
#include "scenes/home/shared/present/UIDialogReceiveItem.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "scenes/pregame/panel/MissionChallengeUnits.h"
#include "scenes/pregame/panel/UIPreGameController.h"
#include "scenes/pregame/panel/UIPreGameView.h"
#include "scenes/pregame/shared/UIPopupScoreRewardController.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace {
namespace PreGamePanelTouchTests {

using Brevant::App::PreGame::UIPopupScoreRewardController;
using Brevant::App::PreGame::UIPreGameView;
using Brevant::UI::PresentBox::PresentBoxMainController;
using PreGameTests::ScenePreGameController;
using PresentPath = std::string;

const PresentPath kPresents = "/api/present/get_present_data";

// Fingers on the pre-game's mission panel, headless, against the local server.
class PreGamePanelTouchTest : public PreGameTests::PreGameSceneFixture {
protected:
    void SetUp() override {
        PreGameSceneFixture::SetUp();
        // The screen size is fixed before the scene opens, so the layout, and with it the points
        // the taps land on, does not depend on the machine.
        Engine::Screen::SetSize(750, 1334);
        // Help pages are not opened here; their close callbacks are collected, so a test decides
        // when a page closes and can see what happens while it is still open.
        Brevant::App::ClientData::PlayerRequests::Current().openTutorialHelp =
            [this](bool, auto, std::function<void()> onQuit) { helps.push_back(std::move(onQuit)); };
        controller = open(missionArgs());
        ASSERT_NE(controller, nullptr);
        Frames(10);
        panelView = controller->preGameController->view.Get();
    }
    // Taps the centre of the target's box as a finger would, so the target must be active, laid
    // out and not covered. A hidden button would not react, which is why some tests show it first.
    static void tap(const Engine::SceneObject& target) {
        const Engine::Rect box = UiTests::WorldBox(target.GetTransform()->GetLayoutRect());
        UiTests::Tap(box.Center());
    }
    template <class T>
    static T* shown() {
        // Gives the first component of the type or null, so tests can use it both to wait for a
        // popup and to show that none opened.
        const auto found = Engine::SceneObject::FindComponentsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }

    void TearDown() override {
        // The hook captured this fixture, so it is cleared before the fixture goes away; a later
        // call would otherwise reach a dead object.
        Brevant::App::ClientData::PlayerRequests::Current().openTutorialHelp = nullptr;
        PreGameSceneFixture::TearDown();
    }
    // The score-reward button belongs to the modes outside the stage's missions: the mission panel the
    // fixture opens hides it.
    void showRewardButton() const { panelView->SetRewardButtonEnabled(true); }
    // Closes the help pages open now, first come first.
    void closeHelps() {
        // The list is moved out before the callbacks run. A close may open the next help, which
        // pushes onto helps, and that would upset a loop going over the same vector. Helps opened
        // that way stay for the next call.
        auto open = std::move(helps);
        helps.clear();
        for (auto& close : open) {
            close();
        }
    }

    ScenePreGameController* controller = nullptr;
    UIPreGameView* panelView = nullptr;
    std::vector<std::function<void()>> helps;
};

TEST_F(PreGamePanelTouchTest, ThePresentBoxOpensOnTheListAndItsQuitSetsTheBadge) {
    sample(kPresents);
    int received = 0;
    // The counter is raised by the panel's callback, so it tells that the take has been reported
    // back to the panel and not merely answered by the server.
    controller->preGameController->SetRecievedPresentCallback([&] { ++received; });
    tap(*panelView->objPresenBoxIcon);
    PresentBoxMainController* box = nullptr;
    ASSERT_TRUE(until([&] { return (box = shown<PresentBoxMainController>()) != nullptr; }));
    EXPECT_EQ(sentPayload(kPresents)["filterType"], 0);
    EXPECT_EQ(sentPayload(kPresents)["sortType"], 0);
    EXPECT_EQ(data().RecieptAllCount, 120);
    sample("/api/present/receive_present_data");
    // The jewel balance a take refreshes answers at once.
    auto& requests = Brevant::App::ClientData::PlayerRequests::Current();
    // The original hook is kept and put back below, since PlayerRequests is shared and the
    // replacement would otherwise stay in force for later tests.
    const auto keptBalance = requests.getJewelBalance;
    requests.getJewelBalance = [](auto onBalance, auto) { onBalance(Brevant::App::ClientData::JewelCache{}); };
    box->OnReceiveAll();
    // The list of what came is closed as it shows.
    EXPECT_TRUE(until([&] {
        auto* list = shown<Brevant::UI::PresentBox::UIDialogReceiveItem>();
        auto* frame = list ? list->GetSceneObject()->GetComponentInParent<Brevant::UI::UIPopupFramePrefab>() : nullptr;
        if (frame && !frame->IsClosing()) {
            frame->BottomClose().Press();
        }
        return received == 1;
    })) << "a take reports once its goods are applied and its list is closed";
    requests.getJewelBalance = keptBalance;
    // The badge is read after quitting, since that is when the panel takes over the new count. The
    // 120 presents are more than two digits can show, hence "99+".
    box->Quit();
    EXPECT_TRUE(panelView->objPresenBoxBadge->ActiveSelf());
    EXPECT_EQ(panelView->objPresenBoxCountText->Text(), "99+");
}

TEST_F(PreGamePanelTouchTest, ARefusedPresentListOpensNothingAndLeavesTheBadge) {
    // Gives the badge a known count beforehand, so that "3" at the end proves the refusal did not
    // touch it.
    panelView->UpdatePresentBoxCount(3);
    script(kPresents, {{"errors", error(5)}});
    tap(*panelView->objPresenBoxIcon);
    // Waits until the request has really been sent, then runs 30 frames for the answer. Without
    // this the missing box would prove nothing, as the tap might not have been handled yet.
    ASSERT_TRUE(until([] {
        const auto paths = sentPaths();
        return std::find(paths.begin(), paths.end(), kPresents) != paths.end();
    }));
    Frames(30);
    EXPECT_EQ(shown<PresentBoxMainController>(), nullptr);
    EXPECT_EQ(panelView->objPresenBoxCountText->Text(), "3");
}

TEST_F(PreGamePanelTouchTest, TheRewardListButtonShowsItsHelpTheFirstTimeAndThePopupAtOnce) {
    // A request in flight holds the screen's taps; a loaded machine may answer after many frames.
    ASSERT_TRUE(until([] { return !Brevant::Core::Manager::NetworkManager::IsConnecting(); }));
    Frames(30);
    showRewardButton();
    tap(*panelView->rewardButton);
    Frames(2);
    ASSERT_EQ(helps.size(), 1u) << "the help opens the first time";
    // The help's close callback has not been run at this point, so finding the popup shows that
    // the two open independently.
    EXPECT_NE(shown<UIPopupScoreRewardController>(), nullptr) << "and the popup without waiting for it";
    closeHelps();
    // The report is sent by the close callback, which is why closeHelps comes first; the wait
    // covers the frames until the request goes out.
    ASSERT_TRUE(until([] { return sentPayload("/api/content_open/add_content_type")["contentType"] == 12; }))
        << "its close reports the help as seen";
}

TEST_F(PreGamePanelTouchTest, ALongPressOnAMemberOpensItsInformationAndItsCloseReadsTheLevelsAgain) {
    auto* units = panelView->missionChallengeUnits.Get();
    ASSERT_NE(units, nullptr);
    units->SetTeam(&data().Units.Current());
    units->OnLongClickChara(0);
    auto* info = Brevant::UI::MemberInfomation::UIMemberInfomationController::Current();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Shown().get(), data().Units.Current().Leader());
    // The level text is blanked while the information is open, so a correct text afterwards can
    // only have been written by the close.
    units->positions[0].textLv->SetText("");
    info->OnClickClose();
    EXPECT_EQ(units->positions[0].textLv->Text(),
              "Lv" + std::to_string(data().Units.Current().Leader()->Source()->Level()));
    // Position 3 opens no information. The controller from before was closed above, so null here
    // means that no new one came up.
    units->OnLongClickChara(3);
    EXPECT_EQ(Brevant::UI::MemberInfomation::UIMemberInfomationController::Current(), nullptr);
}

TEST_F(PreGamePanelTouchTest, TheRankingButtonTakesTheFollowListToTheFriendScreenAndARefusalStays) {
    // The friend scene is registered as a bare scene whose controller only records its arrival and
    // arguments, so the test can check the change of scene without building the friend screen.
    Engine::SceneManager::Register("SceneFriend", [] {
        Engine::SceneObject::Create("FriendController")
            ->AddComponent<PreGameTests::ArrivalController>("Friend");
    });
    showRewardButton();
    tap(*panelView->rewardButton);
    Frames(2);
    auto* popup = shown<UIPopupScoreRewardController>();
    ASSERT_NE(popup, nullptr);

    // The refusal comes first and the good answer second, on the same popup, which also shows that
    // a refused request leaves the button usable.
    script("/api/friend/get_follow_data", {{"errors", error(5)}});
    popup->OnClickRankng();
    Frames(30);
    EXPECT_NE(shown<UIPopupScoreRewardController>(), nullptr);
    // The list of arrivals may be empty, so that is asked before back() is called on it.
    EXPECT_TRUE(PreGameTests::ArrivalController::arrivals.empty() ||
                PreGameTests::ArrivalController::arrivals.back().scene != "Friend");

    sample("/api/friend/get_follow_data");
    popup->OnClickRankng();
    ASSERT_TRUE(arrivedAt("Friend"));
    // The cast gives null if the scene was opened with arguments of another type, and the
    // assertion then stops before they are read.
    const auto args = std::dynamic_pointer_cast<Brevant::Scenes::Friend::SceneFriendController::Args>(
        PreGameTests::ArrivalController::arrivals.back().args);
    ASSERT_NE(args, nullptr);
    ASSERT_TRUE(args->Answer.getFollowData.follow.has_value());
    // The player's own row joins the one followed.
    EXPECT_EQ(args->Answer.getFollowData.follow->size(), 2u);
    EXPECT_EQ(args->Answer.getFollowData.follow->front().name, "Aoi");
}

TEST_F(PreGamePanelTouchTest, ANewTeamReplacesTheModelsAndAFailedLoadKeepsThePreviousOne) {
    auto* units = panelView->missionChallengeUnits.Get();
    auto& teams = data().Units;
    units->SetTeam(&teams.Current());
    Engine::Transform* leader = units->positions[0].transModel.Get();
    // Exactly one child is expected after each call: two would mean that the old model was left
    // under the new one, none that the load brought nothing.
    ASSERT_EQ(leader->ChildCount(), 1);
    Engine::Transform* first = leader->GetChild(0);
    // The same team is set again on purpose. The model is replaced even so, which means that
    // SetTeam loads anew each time and does not compare teams.
    units->SetTeam(&teams.Current());
    ASSERT_EQ(leader->ChildCount(), 1);
    Engine::Transform* second = leader->GetChild(0);
    EXPECT_NE(second, first);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the name last asked for begins with "sprawl3d".
    EXPECT_EQ(sprawl->asked.back().rfind("sprawl3d", 0), 0u);

    // From here on loads find nothing. The child must still be the second model, so the old one
    // may be removed only once its successor has arrived.
    sprawl->missing = true;
    units->SetTeam(&teams.Current());
    ASSERT_EQ(leader->ChildCount(), 1);
    EXPECT_EQ(leader->GetChild(0), second);
}

// A model sorts by its own order, not among the canvas's parts: left at its own, the stage's plate drawn by the
// canvas would lie over it. It is put just over the canvas its stage is drawn on.
TEST_F(PreGamePanelTouchTest, EachModelIsSortedJustOverTheCanvasItsStageIsDrawnOn) {
    // The model is given a layer and an order of its own, 5, so the test can tell that they are
    // overwritten. The maker is set before SetTeam, which does the loading.
    sprawl->make = [](const std::string&) {
        return std::make_shared<Engine::Template>("model", [](Engine::SceneObject& root) {
            auto* body = Engine::SceneObject::Create("Body", root.GetTransform())->AddComponent<Engine::ModelStandIn>();
            body->SetSortingLayerName("Default");
            body->SetSortingOrder(5);
        });
    };
    auto* units = panelView->missionChallengeUnits.Get();
    auto* canvas = units->GetSceneObject()->GetComponentInParent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The order is changed before the team is set, and the model must follow: 40 for the canvas
    // plus 1 gives 41, whatever the model came with.
    canvas->SetSortingOrder(40);
    units->SetTeam(&data().Units.Current());
    for (const auto& position : units->positions) {
        // The body is a child of the model's root, so it is searched for below the position; the
        // argument true takes in inactive objects as well.
        const auto* model = position.transModel->GetSceneObject()->GetComponentInChildren<Engine::ModelStandIn>(true);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->SortingOrder(), 41);
        EXPECT_EQ(model->SortingLayerName(), canvas->SortingLayerName());
    }
}

TEST_F(PreGamePanelTouchTest, TheEventMemberButtonShowsOnlyInEventPlaysOffTheTutorialStage) {
    using Mode = PreGameTests::GameMode;
    struct Case {
        Mode mode;
        std::int32_t stage;
        bool shown;
    };
    auto* units = panelView->missionChallengeUnits.Get();
    // Tower appears twice, with stage 101 and with the tutorial's stage, so only the stage differs
    // between shown and hidden. Mission and ScoreAttack use the same stage 101 as the shown cases,
    // so there the mode decides.
    for (const Case c : {Case{Mode::Macaron, 101, true}, Case{Mode::Tower, 101, true},
                         Case{Mode::Tower, Brevant::App::ClientData::Tutorial::TutorialMissionStageId, false},
                         Case{Mode::Mission, 101, false}, Case{Mode::ScoreAttack, 101, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Mode and stage are read from the player data and not passed in, so both are set before
        // the call. The same panel serves all cases, and each call must therefore be able to hide
        // the button as well as show it.
        data().GameMode = c.mode;
        data().SellectedStageMstId = c.stage;
        units->SetMacaronBonusIcon(&data().Units.Current());
        EXPECT_EQ(units->objEventMemberButton->ActiveSelf(), c.shown);
    }
}

}  // namespace PreGamePanelTouchTests
}  // namespace
