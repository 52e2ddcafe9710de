/*
 * Checks the home page's controller in two ways. Its static builders for the wheel, the event
 * panel and the banners are fed directly through data(), and its buttons are pressed in a running
 * Home. The effects of a press are read from outside: requests through sentPaths(), dialogs
 * through DialogTexts(), scene switches through ArrivalController::arrivals, popups through
 * front(). Results that need frames are awaited with until(), while the absence of one is checked
 * after a fixed number of frames. Replies set with visit() or sample() must be in place before the
 * step that asks for them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/ServerTime.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/cards/CardSceneArgs.h"
#include "scenes/friends/shared/FollowerBoostListController.h"
#include "scenes/friends/shared/FriendRankingController.h"
#include "scenes/home/HomeSceneFixture.h"
#include "scenes/home/PageHomeBannerListPrefab.h"
#include "scenes/home/PageMainSceneHomeBannerView.h"
#include "scenes/home/PageMainSceneHomeController.h"
#include "scenes/home/shared/PresentBoxMainController.h"
#include "scenes/home/shared/UIPopupFirstViewCheerCtrl.h"
#include "scenes/shop/ShopController.h"
#include "scenes/shop/ShopPopupAssets.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "scenes/teamedit/SceneTeamEditArgs.h"
#include "scenes/teamedit/SceneTumbleonArgs.h"
#include "storage/master/EventMasters.h"
#include "ui/common/HelpPopupTemplate.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupHelp.h"
#include "ui/popup/UIPopupWebviewController.h"

namespace {
namespace HomeTests {

using namespace ::HomeTests;
using Brevant::Scenes::Home::PageMainSceneHomeController;
using Brevant::Scenes::Home::PageMainSceneHomeView;
using StageType = PageMainSceneHomeController::StageType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Brevant::Localizer::LocalizeUtil;

constexpr std::int32_t kTutorialMissionStage = Brevant::App::ClientData::Tutorial::TutorialMissionStageId;

class PageMainSceneHomeTest : public HomeSceneFixture {
protected:
    // Reduces cells to their ids, so that order and repeats can be compared in one matcher.
    static std::vector<std::int32_t> ids(const std::vector<PageMainSceneHomeController::MissionCell>& cells) {
        std::vector<std::int32_t> all;
        for (const auto& cell : cells) {
            all.push_back(cell.MissionId);
        }
        return all;
    }
    // Keeps the returned cells together with the two values that createMissionData() hands back
    // through its parameters.
    struct Wheel {
        std::vector<PageMainSceneHomeController::MissionCell> cells;
        std::optional<PageMainSceneHomeController::MissionCell> tutorial;
        PageMainSceneHomeView::ClassDataStageMode stage;
    };
    static Wheel wheel(StageType type) {
        Wheel built;
        // `stage` and `tutorial` are filled in by the call. They are new for every call, so an
        // empty `tutorial` afterwards means that this run did not set it.
        built.cells = PageMainSceneHomeController::createMissionData(built.stage, type, built.tutorial);
        return built;
    }
};

// The tutorial stage moves between two places: during the tutorial it is one of the cells and the
// separate tutorial value stays empty; after it, the stage leaves the cells and comes back through
// that value.
TEST_F(PageMainSceneHomeTest, DuringTheTutorialItsCellIsSecondAndTheOnlyOneOpen) {
    data().Musics->SetList({stage(101), stage(kTutorialMissionStage), stage(102)});
    data().Tutorial().IsTutorialStageEnd = false;
    const Wheel during = wheel(StageType::Normal);
    EXPECT_THAT(ids(during.cells), ElementsAre(101, kTutorialMissionStage, 102));
    EXPECT_FALSE(during.tutorial);
    const auto& tutorial = during.cells[1];
    EXPECT_TRUE(tutorial.isTutorial && tutorial.isOpen && !tutorial.isLock);
    // The picture is looked up under TutorialStageId, while the cell's own id is
    // TutorialMissionStageId.
    EXPECT_EQ(tutorial.ImageId, Brevant::App::ClientData::Tutorial::TutorialStageId) << "the tutorial stage's picture";
    // The tutorial locks its neighbours even when they are in season: 101 is locked here and open
    // further down, with only the tutorial flag changed in between.
    for (const auto* other : {&during.cells[0], &during.cells[2]}) {
        EXPECT_TRUE(other->isLock && !other->isOpen) << other->MissionId;
    }

    data().Tutorial().IsTutorialStageEnd = true;
    const Wheel after = wheel(StageType::Normal);
    EXPECT_THAT(ids(after.cells), ElementsAre(101, 102));
    ASSERT_TRUE(after.tutorial) << "the wheel's own tutorial icon";
    EXPECT_EQ(after.tutorial->MissionId, kTutorialMissionStage);
    EXPECT_TRUE(after.cells[0].isOpen && !after.cells[0].isLock) << "101 is in season";
    EXPECT_FALSE(after.cells[1].isOpen || after.cells[1].isLock || after.cells[1].IsNew)
        << "102 has no season running: closed, not new, not locked";
    // The picture list still holds the tutorial stage although the cells no longer do, since the
    // separate tutorial icon needs a picture too.
    EXPECT_THAT(after.stage.ListImagePathMission, ElementsAre(101, kTutorialMissionStage, 102));

    // With no other stage there is no second place to take, so the cell simply ends up as the
    // whole list.
    data().Musics->SetList({stage(kTutorialMissionStage)});
    data().Tutorial().IsTutorialStageEnd = false;
    EXPECT_THAT(ids(wheel(StageType::Normal).cells), ElementsAre(kTutorialMissionStage)) << "alone, appended";
}

TEST_F(PageMainSceneHomeTest, TheExtraWheelListsOnlyStagesWhoseExtraMissionsOpened) {
    data().ExMissions.clear();
    EXPECT_THAT(wheel(StageType::Extra).cells, IsEmpty()) << "no opened extra stage: an empty wheel";
    // Stage 101 has only mission 1 and is left out; stage 102 has 1 and 2 and gets in. An entry in
    // the map is therefore not enough by itself.
    data().ExMissions = {{101, {1}}, {102, {1, 2}}};
    const Wheel extra = wheel(StageType::Extra);
    EXPECT_THAT(ids(extra.cells), ElementsAre(102));
    EXPECT_TRUE(extra.cells[0].isExMission);

    SceneHomeController* home = visitedHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->pageController);
    auto& page = *home->pageController;
    // The wheel repeats a short list until it fills its ring.
    EXPECT_THAT(ids(page.viewMission->Cells()), ElementsAre(101, 102, 101, 102, 101, 102, 101, 102));
    // The button is a toggle: the first press shows the extra wheel, where the single stage 102
    // doubles three times to eight records, and the second press brings the normal list back.
    page.onClickChangeExMission();
    EXPECT_EQ(page.viewMission->ShownStageType(), StageType::Extra);
    EXPECT_THAT(ids(page.viewMission->Cells()), ElementsAre(102, 102, 102, 102, 102, 102, 102, 102));
    page.onClickChangeExMission();
    EXPECT_THAT(ids(page.viewMission->Cells()), ElementsAre(101, 102, 101, 102, 101, 102, 101, 102));
}

TEST_F(PageMainSceneHomeTest, TheEventPanelSaysUntilWhenAndSwitchesToTheLastDayADayBeforeTheEnd) {
    using Brevant::Data::TypeMap::MasterData::EventCycleMst;
    const Solvane::TimeSpan day(24, 0, 0);
    // The event opened two days ago, started yesterday, ends in two days and stays open for one
    // day after its end. The cases below move the server clock along this line and leave the event
    // as it is.
    auto cycle = std::make_shared<EventCycleMst>();
    cycle->eventId = 31;
    cycle->stageMstId = 20001001;
    cycle->eventOpenStartTime = now - day - day;
    cycle->eventStartTime = now - day;
    cycle->eventEndTime = now + day + day;
    cycle->eventOpenEndTime = now + day + day + day;
    data().SetEventCycleMst(cycle);
    const auto at = [](Solvane::DateTime when) {
        // createStageData() goes by the server's clock, so that is set first. The setting outlasts
        // the call, and each later case sets it anew.
        Solvane::Http::Util::ServerTime::SetNow(when);
        return PageMainSceneHomeController::createStageData();
    };
    const std::string untilEnd = cycle->eventEndTime.ToString(LocalizeUtil::GetString("SceneHome_0025"));
    const std::string lastDay = cycle->eventEndTime.ToString(LocalizeUtil::GetString("SceneHome_0001"));
    // Both texts are the same end time in two localized formats. If the formats gave equal texts,
    // the checks below could not tell the two states apart.
    ASSERT_NE(untilEnd, lastDay);
    // One day and one second before the end still shows the normal text; exactly one day before,
    // the last-day text is already there, so the limit itself belongs to the last day.
    const auto running = at(cycle->eventEndTime - day - Solvane::TimeSpan(0, 0, 1));
    EXPECT_TRUE(running.IsOpenEvent);
    EXPECT_EQ(running.EventLimit, untilEnd);
    EXPECT_EQ(running.ImagePathEvent, 31);
    EXPECT_EQ(running.eventMusicID, 20001001);
    EXPECT_EQ(at(cycle->eventEndTime - day).EventLimit, lastDay);
    // An hour past the end is still before eventOpenEndTime, which lies a day after it, so the
    // panel stays and keeps the last-day text.
    const auto finished = at(cycle->eventEndTime + Solvane::TimeSpan(1, 0, 0));
    EXPECT_TRUE(finished.IsOpenEvent) << "a finished event keeps its panel";
    EXPECT_EQ(finished.EventLimit, lastDay);

    // Without an event the panel data falls back to closed, an empty text and picture 0.
    data().SetEventCycleMst(nullptr);
    const auto none = at(now);
    EXPECT_FALSE(none.IsOpenEvent);
    EXPECT_EQ(none.EventLimit, "");
    EXPECT_EQ(none.ImagePathEvent, 0);
}

TEST_F(PageMainSceneHomeTest, BannersKeepTheServersOrderWithoutTheNamelessOnes) {
    using Banner = Brevant::Data::TypeMap::Basic::Everytime::Banner;
    // Sorting by name, or by the third value from high to low, would put banner_a first. It stays
    // second, so the order given is kept and only the entry with an empty name drops out.
    const auto cells = PageMainSceneHomeController::createBanner(
        {Banner{7, "banner_b", 1}, Banner{8, "", 9}, Banner{9, "banner_a", 5}});
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].BannerFileName, "banner_b");
    EXPECT_EQ(cells[0].NoticeId, 7);
    EXPECT_EQ(cells[1].BannerFileName, "banner_a");
}

TEST_F(PageMainSceneHomeTest, TheVisitsBadgesReachThePageAndTheLoginBonusSetsThePresentCount) {
    // The reply has to be set before visitedHome(), which opens Home and waits for the visit.
    visit({{"presentData", {{"presentDataCount", 4}}},
           {"isSendableHeartFollowUser", true},
           {"isHoldingMissionTreasure", true},
           {"cheeringBoost", {{"totalBoost", 30}}},
           {"homeBannerList", Json::array({{{"noticeId", 1}, {"bannerAssetBundleId", "banner_01"}, {"priority", 5}}})}});
    SceneHomeController* home = visitedHome();
    ASSERT_NE(home, nullptr);
    const auto& view = *home->pageController->view;
    EXPECT_EQ(view.PresentCount(), 4);
    EXPECT_EQ(view.textPresentBadge->Text(), "4");
    EXPECT_TRUE(view.sendableHeartBadgeCanvas->Enabled());
    EXPECT_TRUE(view.UI().isMissionTresure);
    EXPECT_EQ(view.textMissionTresureNum->Text(), "11");
    EXPECT_EQ(view.textExpBoost->Text(), "Exp 30% UP");
    // ASSERT, because the next statement reaches for the first child of the banner grid.
    ASSERT_EQ(view.bannerView->BannerCount(), 1);
    const auto* banner = view.bannerView->transGridBanner->GetChild(0)->GetSceneObject()
                             ->GetComponent<Brevant::Scenes::Home::PageHomeBannerListPrefab>();
    EXPECT_EQ(banner->Data().BannerFileName, "banner_01");
}

// Each button's switch, as the scene switch is handed it.
TEST_F(PageMainSceneHomeTest, TheHandOffsSwitchToTheirScenesAndPagesWithHomeToReturnTo) {
    using Brevant::Scenes::TeamEdit::SceneTeamEditArgs;
    using Target = SceneTeamEditArgs::EPageTarget;
    for (const char* name : {"TeamEdit", "Tumbleon", "CardStrength", "CardEvolution", "CardSell", "Chara"}) {
        // `name` is captured by value because the function runs when the scene is loaded, long
        // after this loop has moved on. The registered scene holds nothing but an
        // ArrivalController, which notes the page and arguments it was opened with.
        Engine::SceneManager::Register(std::string("Scene") + name, [name] {
            Engine::SceneObject::Create(std::string(name) + "Controller")->AddComponent<ArrivalController>(name);
        });
    }
    const struct {
        const char* scene;
        int page;
        // A pointer to the controller's method, so one loop can press every button in the table.
        void (PageMainSceneHomeController::*press)();
        // The screen the arguments return to; none when the switch carries none.
        std::optional<Target> returnsTo;
    } cases[] = {
        {"TeamEdit", 1, &PageMainSceneHomeController::OnPreGamePageUnit, Target::Home},
        {"Tumbleon", 1, &PageMainSceneHomeController::OnTumbleon, Target::Home},
        {"CardStrength", 0, &PageMainSceneHomeController::OnClickCardStrength, Target::Home},
        {"CardEvolution", 0, &PageMainSceneHomeController::OnClickCardEvo, Target::Home},
        {"CardSell", 0, &PageMainSceneHomeController::OnClickCardSell, Target::Home},
        {"Chara", 0, &PageMainSceneHomeController::OnClickCamera, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // The list is shared by all rows. Emptying it makes sure that back() below belongs to this
        // row's press, and Home is opened afresh because the previous press has left it.
        ArrivalController::arrivals.clear();
        SceneHomeController* home = visitedHome();
        ASSERT_NE(home, nullptr);
        ((*home->pageController).*c.press)();
        ASSERT_TRUE(arrivedAt(c.scene));
        const Arrival& arrival = ArrivalController::arrivals.back();
        EXPECT_EQ(arrival.page, c.page);
        if (!c.returnsTo) {
            EXPECT_EQ(arrival.args, nullptr);
            continue;
        }
        // PreGame is a target no row expects, so arguments of an unknown type also fail the
        // comparison at the end and cannot match by chance.
        Target target = Target::PreGame;
        // The screens use three argument types that each carry their own PageTarget, so the type
        // is found by casting. A null pointer fails all three casts and lands in the last branch.
        if (auto team = std::dynamic_pointer_cast<SceneTeamEditArgs>(arrival.args)) {
            target = team->PageTarget;
        } else if (auto tumbleon = std::dynamic_pointer_cast<Brevant::Scenes::TeamEdit::SceneTumbleonArgs>(arrival.args)) {
            target = tumbleon->PageTarget;
        } else if (auto card = std::dynamic_pointer_cast<Brevant::Scenes::Cards::CardSceneArgs>(arrival.args)) {
            target = card->PageTarget;
        } else {
            ADD_FAILURE() << "no arguments of the scene";
        }
        EXPECT_EQ(target, *c.returnsTo);
    }
}

TEST_F(PageMainSceneHomeTest, AMissionCellOpensItsStagesPreGameOnlyOnceTheVisitsDataIsThere) {
    // Holds the visit's answer back by 0.5, so that the first press falls before it; the five
    // frames after that press make up only about 0.08 s.
    visit(Json::object(), 0.5);
    // openHome() and not visitedHome(): the test needs Home while its data is still missing.
    SceneHomeController* home = openHome();
    ASSERT_NE(home, nullptr);
    PageMainSceneHomeController::MissionCell cell;
    cell.MissionId = 102;
    home->pageController->OnClickMission(cell);
    Engine::Loop::StepFrames(5, 1.0f / 60.0f);
    EXPECT_THAT(sentPaths(), ::testing::Not(::testing::Contains("/api/mission/prepare_puzzle")));
    ASSERT_TRUE(until([home] { return home->IsInitialized(); }));
    // The same cell is pressed again, so the arrival of the visit's data is the only difference
    // between the two presses.
    home->pageController->OnClickMission(cell);
    EXPECT_TRUE(until([] {
        const auto* preGame = Engine::SceneObject::FindComponentOfType<ScenePreGameController>();
        return preGame && preGame->Arguments() && preGame->Arguments()->Music &&
               preGame->Arguments()->Music->Id() == 102;
    }));
}

// The event button goes by the running event's kind, and an event the player may not play yet stays a dialog.
TEST_F(PageMainSceneHomeTest, TheEventButtonOpensNothingWithoutAnEventAndOnlyADialogForOneNotPlayableYet) {
    SceneHomeController* home = visitedHome();
    ASSERT_NE(home, nullptr);
    data().SetEventCycleMst(nullptr);
    // Called directly for its return value: false means that no event page was opened, and no
    // dialog may appear either.
    EXPECT_FALSE(home->OpenEventPage());
    EXPECT_THAT(DialogTexts(), IsEmpty());

    auto macaron = std::make_shared<Brevant::Data::TypeMap::MasterData::EventCycleMst>();
    macaron->eventId = 41;
    macaron->eventType = 1;
    // The dates run from long ago to far ahead, so the event is running and the dialog cannot come
    // from its time limits.
    macaron->eventOpenStartTime = macaron->eventStartTime = longAgo;
    macaron->eventEndTime = macaron->eventOpenEndTime = farAhead;
    data().SetEventCycleMst(macaron);
    home->pageController->OnClickEvent();
    EXPECT_TRUE(until([] { return !DialogTexts().empty(); })) << "no star count opens the event mode here";
    // The dialog may come up before a request would, so ten more frames are run before the request
    // is ruled out.
    Engine::Loop::StepFrames(10, 1.0f / 60.0f);
    EXPECT_THAT(sentPaths(), ::testing::Not(::testing::Contains("/api/event/get_holding_event")));
}

// The draw button opens the draw screen once, however often it is pressed while the list is on its way.
TEST_F(PageMainSceneHomeTest, TheDrawButtonPressedTwiceAsksForTheListOnceAndOpensTheDrawScreenOnce) {
    sample("/api/gacha/get_gacha_open_list", {{"server_time", nullptr}});
    Engine::SceneManager::Register("SceneGacha", [] {
        Engine::SceneObject::Create("GachaController")->AddComponent<ArrivalController>("Gacha");
    });
    SceneHomeController* home = visitedHome();
    ASSERT_NE(home, nullptr);
    home->pageController->OnClickgacha();
    // No frame is stepped between the presses, so the second one comes while the first request is
    // still unanswered.
    home->pageController->OnClickgacha();
    ASSERT_TRUE(arrivedAt("Gacha"));
    // A second switch would arrive later than the first; these frames give it time to show up
    // before the arrivals are counted.
    Engine::Loop::StepFrames(30, 1.0f / 60.0f);
    const auto paths = sentPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/api/gacha/get_gacha_open_list"), 1);
    EXPECT_EQ(std::count_if(ArrivalController::arrivals.begin(), ArrivalController::arrivals.end(),
                            [](const auto& arrival) { return arrival.scene == "Gacha"; }),
              1);
}

template <class Shown>
Shown* front() {
    const auto all = Engine::SceneObject::FindComponentsOfType<Shown>();
    return all.empty() ? nullptr : all.front();
}

// The page's buttons that open a popup over Home: what each opens, and that the guarded ones wait for
// the visit's data.
TEST_F(PageMainSceneHomeTest, TheNewsHelpAndPassButtonsOpenTheirPopupsTheGuardedOnesOnceTheVisitIsThere) {
    using Brevant::UI::ShopController;
    using Brevant::UI::UIPopupHelp;
    using Brevant::UI::UIPopupWebviewController;
    auto* help = Engine::SceneObject::Create("HelpAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
    help->DirectoryName = "Help";
    help->Assets = {std::make_shared<Engine::Template>("UIPopupHelp", Brevant::UI::HelpPopupTemplate::Build)};
    // The help templates are made before Home is opened, so they have to survive the scene load;
    // the same goes for the shop popup below.
    help->GetSceneObject()->MarkPersistent();
    ShopTests::RegisterShopPopup()->MarkPersistent();
    visit(Json::object(), 0.5);
    SceneHomeController* home = openHome();
    ASSERT_NE(home, nullptr);
    PageMainSceneHomeController& page = *home->pageController;
    // These two presses come before the visit's data and are dropped, not kept for later: the news
    // has to be pressed again further down.
    page.OnClickNews();
    page.OnClickPresentBox();
    Engine::Loop::StepFrames(5, 1.0f / 60.0f);
    EXPECT_EQ(front<UIPopupWebviewController>(), nullptr) << "the news waits for the visit";
    EXPECT_THAT(sentPaths(), ::testing::Not(::testing::Contains("/api/present/get_present_data")));
    page.OnClickJewelPass();
    EXPECT_TRUE(ShopController::IsOpen()) << "the pass needs no visit";
    EXPECT_EQ(ShopController::OpenPage(), ShopController::ShopType::JewelPass);
    // Closing goes through the frame that holds the shop, so that the pass popup is gone before
    // the next ones are opened.
    ShopController::Instance()->GetSceneObject()->GetComponentInParent<Brevant::UI::UIPopupFramePrefab>()->Close();

    ASSERT_TRUE(until([home] { return home->IsInitialized(); }));
    page.OnClickNews();
    // No frame is stepped after the press, so the popup has to exist as soon as OnClickNews()
    // returns.
    ASSERT_NE(front<UIPopupWebviewController>(), nullptr);
    EXPECT_EQ(front<UIPopupWebviewController>()->UrlType(), UIPopupWebviewController::URLType::Notification);

    page.OnClickBeginnerHelp();
    ASSERT_FALSE(UIPopupHelp::Shown().empty());
    std::vector<std::string> pages;
    for (const auto& shown : UIPopupHelp::Shown().back()->Pages()) {
        EXPECT_EQ(shown.Title, LocalizeUtil::GetString("Help_0013"));
        // Picture and text are joined into one string, so a single matcher checks the pages'
        // order, their number and that picture 36 goes with text 36.
        pages.push_back(shown.SpritePath + " " + shown.Text);
    }
    EXPECT_THAT(pages, ElementsAre("helpimage00000036 " + LocalizeUtil::GetString("HelpText_0036"),
                                   "helpimage00000037 " + LocalizeUtil::GetString("HelpText_0037"),
                                   "helpimage00000038 " + LocalizeUtil::GetString("HelpText_0038"),
                                   "helpimage00000039 " + LocalizeUtil::GetString("HelpText_0039")));
}

// The ranking button opens the friends' ranking over Home with the ranking it asked for; Home stays.
TEST_F(PageMainSceneHomeTest, TheRankingButtonOpensTheRankingPopupOverHomeOnceTheVisitIsThere) {
    using Brevant::Scenes::Friends::FriendRankingController;
    sample("/api/friend/get_follow_data");
    visit(Json::object(), 0.5);
    SceneHomeController* home = openHome();
    ASSERT_NE(home, nullptr);
    // A press before the visit's data must not even send the request; the same press after it
    // does.
    home->pageController->OnClickRanking();
    Engine::Loop::StepFrames(5, 1.0f / 60.0f);
    EXPECT_THAT(sentPaths(), ::testing::Not(::testing::Contains("/api/friend/get_follow_data")))
        << "the ranking waits for the visit";
    ASSERT_TRUE(until([home] { return home->IsInitialized(); }));
    // Arrivals from opening Home are removed, so the empty list checked below speaks for the
    // ranking button alone.
    ArrivalController::arrivals.clear();
    home->pageController->OnClickRanking();
    FriendRankingController* ranking = nullptr;
    // The assignment inside the condition keeps the controller found by the last try, so it need
    // not be looked up again.
    ASSERT_TRUE(until([&ranking] { return (ranking = Engine::SceneObject::FindComponentOfType<FriendRankingController>()); }));
    // `follow` is optional; a missing one is treated as an empty list, which fails the check
    // instead of throwing.
    EXPECT_FALSE(ranking->Ranking().getFollowData.follow.value_or(std::vector<Brevant::Data::Record::Friend::FriendData>{}).empty());
    Engine::Loop::StepFrames(30, 1.0f / 60.0f);
    EXPECT_TRUE(ArrivalController::arrivals.empty()) << "no scene is switched to";
    // Comparing pointers shows that it is the very same Home and not one that was loaded again.
    EXPECT_EQ(Engine::SceneObject::FindComponentOfType<SceneHomeController>(), home);
}

TEST_F(PageMainSceneHomeTest, ThePresentBoxOpensOnTheListAndItsReportsReachTheBadges) {
    using Brevant::UI::PresentBox::PresentBoxMainController;
    sample("/api/present/get_present_data");
    SceneHomeController* home = visitedHome();
    ASSERT_NE(home, nullptr);
    home->pageController->OnClickPresentBox();
    PresentBoxMainController* box = nullptr;
    ASSERT_TRUE(until([&box] { return (box = front<PresentBoxMainController>()) != nullptr; }));
    // The box works with the page's own header object, not with one of its own.
    EXPECT_EQ(box->header.Get(), home->pageController->Header.Get());
    const auto& view = *home->pageController->view;
    // The reports are called directly on the box, as if the player had acted in it, and are read
    // from the badges of the page behind it.
    box->OnPresentReceived(true);
    EXPECT_TRUE(view.sendableHeartBadgeCanvas->Enabled());
    box->OnActiveDailyMissionBadge();
    EXPECT_TRUE(view.imageDailyAttension->Enabled());
    // Leaving the box is what hands the remaining count to the page.
    box->Quit();
    EXPECT_EQ(view.PresentCount(), data().RecieptAllCount);
    // Needed beside the comparison above, which would also hold if both counts were 0.
    EXPECT_GT(view.PresentCount(), 0);
    EXPECT_TRUE(view.objPresentBadge->ActiveSelf());
}

TEST_F(PageMainSceneHomeTest, TheCheeringBoostExplainsItselfAtTheDevicesFirstPressAndThenOpensTheList) {
    using Brevant::Scenes::Friends::FollowerBoostListController;
    using Brevant::Scenes::Home::UIPopupFirstViewCheerCtrl;
    sample("/api/cheering_boost/select_cheering_boost", {{"server_time", nullptr}});
    SceneHomeController* home = visitedHome();
    ASSERT_NE(home, nullptr);
    // Forgets which explanations have been seen, so the next press counts as the first on this
    // device.
    data().Tutorial().firstViewdClear();
    home->pageController->OnClickExpBoost();
    ASSERT_NE(front<UIPopupFirstViewCheerCtrl>(), nullptr);
    // The popup object exists as soon as the press returns, but it stays hidden until its pictures
    // are loaded; only then does until() below succeed.
    EXPECT_FALSE(front<UIPopupFirstViewCheerCtrl>()->IsShown()) << "not before both pictures are in";
    ASSERT_TRUE(until([] { return front<UIPopupFirstViewCheerCtrl>()->IsShown(); }));
    const UIPopupFirstViewCheerCtrl& explanation = *front<UIPopupFirstViewCheerCtrl>();
    EXPECT_EQ(explanation.message->Text(), LocalizeUtil::GetString(UIPopupFirstViewCheerCtrl::MessageKey));
    ASSERT_TRUE(explanation.ouen1->GetSprite() && explanation.ouen2->GetSprite());
    // Two loaded sprites could still be the same picture twice, hence the comparison.
    EXPECT_NE(explanation.ouen1->GetSprite(), explanation.ouen2->GetSprite());
    // Closing the explanation leads on to the list, so the first press reaches the list without a
    // second one.
    front<UIPopupFirstViewCheerCtrl>()->Close();
    ASSERT_TRUE(until([] { return front<FollowerBoostListController>() != nullptr; }));
    front<FollowerBoostListController>()->Close();
    // The list's close sends for the boost again and the answer arrives some frames later, so the
    // text is awaited, not read at once.
    EXPECT_TRUE(until([home] { return home->pageController->view->textExpBoost->Text() == "Exp 45% UP"; }))
        << "the count the list's close asked for";
    Engine::Loop::StepFrames(2, 1.0f / 60.0f);

    // The explanation now counts as seen, so this press goes straight to the list.
    home->pageController->OnClickExpBoost();
    EXPECT_TRUE(until([] { return front<FollowerBoostListController>() != nullptr; }));
    EXPECT_EQ(front<UIPopupFirstViewCheerCtrl>(), nullptr);
}

// Opened from the boost list's own help, with no count to report, the explanation closes and asks for nothing.
TEST_F(PageMainSceneHomeTest, TheCheeringExplanationWithoutAReportClosesWithoutAskingForTheList) {
    using Brevant::Scenes::Friends::FollowerBoostListController;
    using Brevant::Scenes::Home::UIPopupFirstViewCheerCtrl;
    ASSERT_NE(visitedHome(), nullptr);
    // Null stands for no report. The close has to cope with that and must not go on to the list,
    // as it does when the page opened the explanation.
    UIPopupFirstViewCheerCtrl* explanation = UIPopupFirstViewCheerCtrl::Open(nullptr);
    ASSERT_NE(explanation, nullptr);
    ASSERT_TRUE(until([] { return front<UIPopupFirstViewCheerCtrl>() && front<UIPopupFirstViewCheerCtrl>()->IsShown(); }));
    explanation->Close();
    ASSERT_TRUE(until([] { return front<UIPopupFirstViewCheerCtrl>() == nullptr; }));
    // Time for a request that should not be sent; without these frames the count of 0 would prove
    // little.
    Engine::Loop::StepFrames(30, 1.0f / 60.0f);
    const auto paths = sentPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/api/cheering_boost/select_cheering_boost"), 0);
    EXPECT_EQ(front<FollowerBoostListController>(), nullptr);
}

// Its pictures are what it explains: without them the run ends in the logout notice and nothing opens.
TEST_F(PageMainSceneHomeTest, TheCheeringExplanationWithoutItsPicturesEndsInTheLogoutNotice) {
    using Brevant::Scenes::Home::UIPopupFirstViewCheerCtrl;
    ASSERT_NE(visitedHome(), nullptr);
    // Set after Home is up and before Open(), since opening is what starts the loading of the
    // pictures.
    cheerPictures->missing = true;
    ASSERT_NE(UIPopupFirstViewCheerCtrl::Open(nullptr), nullptr);
    ASSERT_TRUE(until([] { return !DialogTexts().empty(); }));
    EXPECT_THAT(DialogTexts(), ElementsAre(LocalizeUtil::GetString("Network_0013")));
    // The popup object is still found after the failure, but it has not been shown; the notice is
    // the single dialog on screen.
    EXPECT_FALSE(front<UIPopupFirstViewCheerCtrl>()->IsShown());
}

// Without a running mini event, or past the loading screen's look for it, the button says the event
// has ended and its close returns to the title.
TEST_F(PageMainSceneHomeTest, AMiniEventButtonOfAnEndedEventSaysSoAndReturnsToTheTitle) {
    SceneHomeController* home = visitedHome();
    ASSERT_NE(home, nullptr);
    home->pageController->OnClickSpEvent();
    ASSERT_TRUE(until([] { return !DialogTexts().empty(); }));
    EXPECT_THAT(DialogTexts(), ElementsAre(LocalizeUtil::GetString("SceneHome_0026")));
    // The switch to the title hangs on the dialog's close, so the test closes it as the player
    // would and then waits for the title scene.
    Brevant::UI::UIPopupController::Instance()->ClosePopupFlont();
    EXPECT_TRUE(arrivedAt("Title"));
}

}  // namespace HomeTests
}  // namespace
