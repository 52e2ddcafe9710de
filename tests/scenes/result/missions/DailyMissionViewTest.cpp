/*
 * Checks the daily mission part and the result's daily widget against master rows and daily
 * records that the tests supply. The base fixture writes gold missions to the master tables and
 * today() hands the day's records to the mission store; both have to be in place before a view or
 * widget is initialised, as that is when it takes them up. The first tests look at texts, gauge
 * and active flags, the picture tests compare a rendered frame with a stored image, and the last
 * group steps frames to follow the order of bar, star, reward popup and callback.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "player/DataManager.h"
#include "scenes/result/missions/DailyMissionView.h"
#include "scenes/result/missions/DailyMissionViewTemplate.h"
#include "storage/master/BrevantConfigMst.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MissionMasterTables.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/TestCatalogs.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/result/ResultPageTemplates.h"
#include "scenes/result/itemandscore/UIPopupScoreResultDailyMissionController.h"
#include "scenes/result/missions/UIMissionDaily.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/popup/UIPopupController.h"

namespace {
namespace DailyMissionViewTests {

using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::App::ClientData::Mission::DailyMissionView;
using Brevant::App::ClientData::Mission::DailyMissionViewTemplate;
using Brevant::Core::Manager::DataManager;
using Brevant::Core::Manager::MasterDBManager;
using DailyRecord = Brevant::Data::TypeMap::Basic::DailyRecord;

// Daily gold missions of 100, 200 and 300 gold (a standard of 100 times the positions' factors).
class DailyMissionViewTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        // The records in these tests all name this one mission, so what tells them apart is their
        // place in the list, which picks the factor and with it the target.
        MissionDailyMst gold;
        gold.missionDailyMstId = 1;
        gold.missionId = 1;
        gold.actionTarget = "gold";
        // The %s takes the target, so the mission in second position reads "Collect 200 gold".
        gold.contents = "Collect %s gold";
        Fill(MissionMasterTables::Current().dailyMissions, std::vector<MissionDailyMst>{gold});
        MissionDailyStandardValueMst standard;
        standard.missionDailyStandardValueMstId = 1;
        standard.starMax = 99;
        standard.gold = 100;
        Fill(MissionMasterTables::Current().dailyStandardValues, std::vector<MissionDailyStandardValueMst>{standard});
        std::vector<BrevantConfigMst> factors;
        // A target is the standard's gold times the factor stored as text under the position's
        // name: dailyMission2 holds "2", so the second mission asks for 100 * 2 = 200. The names
        // count from 1, while the records and the widget's index count from 0.
        for (int position = 1; position <= 3; ++position) {
            BrevantConfigMst row;
            row.brevantConfigMstId = position;
            row.configName = "dailyMission" + std::to_string(position);
            row.configData = std::to_string(position);
            factors.push_back(row);
        }
        Fill(MasterDBManager::Instance().Get<BrevantConfigMstTable>(), factors);
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
    }
    void TearDown() override {
        catalogs.reset();
        MasterQueryFixture::TearDown();
    }

    // The order of the list is the order of the missions: the first record is measured against
    // dailyMission1, the second against dailyMission2. A further call in the same test stands for
    // a new day.
    static void today(const std::vector<DailyRecord>& records) {
        DataManager::Instance().GetMissions().UpdateDailyList(records);
    }

    // The window runs from an hour before now to an hour after, so the campaign is in force
    // whatever the clock says when the test is run.
    void campaignNow() {
        DailyMissionCampaignMst campaign;
        campaign.dailyMissionCampaignMstId = 1;
        campaign.startTime = hoursFromNow(-1);
        campaign.endTime = hoursFromNow(1);
        Fill(MasterDBManager::Instance().Get<DailyMissionCampaignMstTable>(),
             std::vector<DailyMissionCampaignMst>{campaign});
    }

    // The part is only instantiated here. The caller still has to run InitDailyMission, and to do
    // so after today(), since that is where the view takes up the missions.
    static DailyMissionView* part(Engine::Transform* parent = nullptr) {
        Engine::SceneObject* root = DailyMissionViewTemplate::Make()->Instantiate(parent);
        return root->GetComponent<DailyMissionView>();
    }

    // One flag per mark, in the order of missionClear, so that a whole row can be compared at
    // once.
    static std::vector<bool> marks(const DailyMissionView& view) {
        std::vector<bool> shown;
        for (const auto& mark : view.missionClear) {
            shown.push_back(mark->ActiveSelf());
        }
        return shown;
    }

    // An optional lets SetUp and TearDown set its lifetime: it is made once the master rows are in
    // and dropped before the base fixture is torn down, not later when the test object is
    // destroyed.
    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
};

// The first mission is clear, so the second is the current one. Its target is 200, the recorded 50
// fills 50 / 200 = 0.25 of the slider, and only the first mark is lit.
TEST_F(DailyMissionViewTest, TheCurrentMissionWithItsGaugeAndTheCampaignMark) {
    campaignNow();
    today({{.missionId = 1, .actionData = "100", .isClear = true},
           {.missionId = 1, .actionData = "50"},
           {.missionId = 1, .actionData = "0"}});
    DailyMissionView* view = part();
    view->InitDailyMission();
    EXPECT_TRUE(view->dailyMissionGroup->ActiveSelf());
    EXPECT_FALSE(view->dailyMissionClearGroup->ActiveSelf());
    EXPECT_EQ(view->dailyMissionText->Text(), "Collect 200 gold");
    EXPECT_EQ(view->dailySliderText->Text(), "50ゴールド/200");
    EXPECT_FLOAT_EQ(view->dailySlider->Value(), 0.25f);
    EXPECT_EQ(marks(*view), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(view->objDailyRewardUp->ActiveSelf());
}

// The records carry no progress, so the clear flags alone choose the all-clear layout. The same
// view is then initialised again with an open mission: InitDailyMission has to set both groups on
// each call, or the old layout would stay up.
TEST_F(DailyMissionViewTest, AllCompleteAndTakenShowsTheAllClearLayout) {
    today({{.missionId = 1, .isClear = true}, {.missionId = 1, .isClear = true}, {.missionId = 1, .isClear = true}});
    DailyMissionView* view = part();
    view->InitDailyMission();
    EXPECT_FALSE(view->dailyMissionGroup->ActiveSelf());
    EXPECT_TRUE(view->dailyMissionClearGroup->ActiveSelf());
    EXPECT_EQ(marks(*view), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(view->objDailyRewardUp->ActiveSelf()) << "no campaign runs";

    today({{.missionId = 1, .actionData = "10"}});
    view->InitDailyMission();
    EXPECT_TRUE(view->dailyMissionGroup->ActiveSelf()) << "a new day's mission brings the gauge back";
    EXPECT_FALSE(view->dailyMissionClearGroup->ActiveSelf());
}

// With three marks the valid positions are 0 to 2, so 3 is the first past the end and -1 the first
// below the start. Both have to be ignored. InitDailyMission is not called, so the marks are still
// as the template makes them, all off.
TEST_F(DailyMissionViewTest, MoreMissionsThanMarksLeaveTheMarksAlone) {
    DailyMissionView* view = part();
    view->ActivityMissionClear(3, true);
    view->ActivityMissionClear(-1, true);
    EXPECT_EQ(marks(*view), (std::vector<bool>{false, false, false}));
}

constexpr int kWidth = 720;
constexpr int kHeight = 400;
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The part on an overlay canvas in a window on an X server of its own, its texts in Noto Sans CJK.
class DailyMissionViewPictureTest : public DailyMissionViewTest {
protected:
    // The skip comes before the base SetUp, so nothing has been built when Xvfb or the font is
    // absent. GoogleTest calls TearDown even after a skip, which is why TearDown first asks
    // whether display holds a value.
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::Available() || !std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "Xvfb or the CJK font is not installed";
        }
        DailyMissionViewTest::SetUp();
        // The window needs a running X server, so the display comes first. Once it is emplaced,
        // TearDown does its full work, also when one of the assertions below fails.
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        TestSupport::AddMainCamera({0.15f, 0.2f, 0.25f, 1.0f});
    }
    void TearDown() override {
        // The order matters: the backend is detached, the scene is torn down, SDL closes its
        // video, and only then does the X server go, because SDL keeps its connection to that
        // server until its video subsystem quits.
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            DailyMissionViewTest::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    ::testing::AssertionResult Shows(const std::string& reference) {
        // The view is initialised here, so the records and any campaign have to be in the store
        // before the call. Ten frames pass before the capture, so the part is not read in the
        // state it was created in.
        Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
        Brevant::UI::ScreenCanvas::Add(*canvas);
        DailyMissionView* view = part(canvas->GetTransform());
        view->InitDailyMission();
        Frames(10);
        auto picture = TestSupport::CaptureFrame();
        if (!picture) {
            return ::testing::AssertionFailure() << "no picture";
        }
        return TestSupport::MatchesReference(*picture, "scenes/references/" + reference);
    }

    std::optional<TestSupport::VirtualDisplay> display;
};

// The second mission has 100 of its 200, so the bar stands at one half.
TEST_F(DailyMissionViewPictureTest, ACurrentMissionHalfWayWithTheCampaignMark) {
    campaignNow();
    today({{.missionId = 1, .actionData = "100", .isClear = true}, {.missionId = 1, .actionData = "100"}});
    EXPECT_TRUE(Shows("daily_mission_view_current.png"));
}

TEST_F(DailyMissionViewPictureTest, AllClear) {
    today({{.missionId = 1, .isClear = true}, {.missionId = 1, .isClear = true}, {.missionId = 1, .isClear = true}});
    EXPECT_TRUE(Shows("daily_mission_view_all_clear.png"));
}


TEST_F(DailyMissionViewPictureTest, TheDailyWidgetOfTheResultInItsTestScene) {
    // The template is loaded by name further down, so the set that holds it has to be in the scene
    // first.
    auto* assets = Engine::SceneObject::Create("ResultAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
    assets->DirectoryName = Brevant::Scenes::GameResult::ResultPageTemplates::PagesDirectory;
    assets->Assets = Brevant::Scenes::GameResult::ResultPageTemplates::Pages();
    today({{.missionId = 1, .actionData = "100", .isClear = true},
           {.missionId = 1, .actionData = "50"},
           {.missionId = 1, .actionData = "0"}});
    Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
    Brevant::UI::ScreenCanvas::Add(*canvas);
    const auto made = Brevant::Core::PellamMC::MCSceneAssets::Load<Engine::Template>("GameResult/UIMissionDaily");
    auto* daily = made->Instantiate(canvas->GetTransform())->GetComponent<Brevant::UI::GameResult::UIMissionDaily>();
    ASSERT_NE(daily, nullptr);
    // Index 1 is the second mission, and false says that this play did not clear it, so the bar
    // runs to 50 of 200 and no reward is due.
    daily->Init(DataManager::Instance().GetMissions().GetDailyMissions(), false, 1);
    // Full alpha is set by hand, so the picture does not rest on the alpha the template starts
    // with.
    daily->canvasGroup->SetAlpha(1.0f);
    daily->tweenProgress(nullptr);
    Frames(60);
    auto picture = TestSupport::CaptureFrame();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(TestSupport::MatchesReference(*picture, "scenes/references/result_mission_daily.png"));
}

// The daily widget of the result, from its template, with the popup layer its reward popup opens on.
class UIMissionDailyTest : public DailyMissionViewTest {
protected:
    using Widget = Brevant::UI::GameResult::UIMissionDaily;
    using Popup = Brevant::Scenes::GameResult::ItemAndScore::UIPopupScoreResultDailyMissionController;

    // The popup layer and the templates have to exist before a widget starts its reveal, because
    // the reveal opens the reward popup by itself, with no further call from the test.
    void SetUp() override {
        DailyMissionViewTest::SetUp();
        Engine::SceneObject::Create("PopupLayer")->AddComponent<Brevant::UI::UIPopupController>();
        auto* assets = Engine::SceneObject::Create("ResultAssets")
                           ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = Brevant::Scenes::GameResult::ResultPageTemplates::PagesDirectory;
        assets->Assets = Brevant::Scenes::GameResult::ResultPageTemplates::Pages();
    }
    // With isInitClear true, this play has just cleared the mission at index; with false, a
    // mission already marked clear counts as done before. Init is given the store's list as it
    // stands, so today() has to come first.
    static Widget* widget(bool isInitClear, int index, Engine::Transform* parent = nullptr) {
        const auto made = Brevant::Core::PellamMC::MCSceneAssets::Load<Engine::Template>("GameResult/UIMissionDaily");
        auto* daily = made->Instantiate(parent)->GetComponent<Widget>();
        daily->Init(DataManager::Instance().GetMissions().GetDailyMissions(), isInitClear, index);
        return daily;
    }
    // These are the steady stars, one per position. The star that lights up during the reveal is
    // another object, found in arrImageLightStar at the same index.
    static std::vector<bool> stars(const Widget& daily) {
        std::vector<bool> lit;
        for (const auto& star : daily.arrImageStar) {
            lit.push_back(star->ActiveSelf());
        }
        return lit;
    }
    // The search covers the scene, so no handle from the widget is needed; null means that no
    // reward popup is open.
    static Popup* popup() { return Engine::SceneObject::FindComponentOfType<Popup>(); }
    // A missing node counts as hidden, which spares the caller a null check.
    static bool shown(const Engine::Ref<Engine::SceneObject>& node) { return node && node->ActiveSelf(); }
};

// The second record is already clear, yet isInitClear keeps its steady star dark at the start. The
// reveal then goes bar, star, popup, callback: after 30 frames neither star nor popup has come,
// after 60 both have, and the callback is still held back by the open popup.
TEST_F(UIMissionDailyTest, AMissionThisPlayClearedLightsItsStarAfterTheBarThenOpensTheReward) {
    today({{.missionId = 1, .actionData = "100", .isClear = true},
           {.missionId = 1, .actionData = "200", .isClear = true},
           {.missionId = 1, .actionData = "0"}});
    Widget* daily = widget(true, 1);
    EXPECT_EQ(stars(*daily), (std::vector<bool>{true, false, false})) << "this play's star waits for the bar";
    EXPECT_EQ(daily->IndexDaily(), 1);
    EXPECT_EQ(daily->textProgressMsg->Text(), "Collect 200 gold");
    bool finished = false;
    daily->tweenProgress([&finished] { finished = true; });
    Frames(30);
    EXPECT_FALSE(daily->arrImageLightStar[1]->ActiveSelf());
    EXPECT_EQ(popup(), nullptr);
    Frames(30);
    EXPECT_TRUE(daily->arrImageLightStar[1]->ActiveSelf());
    EXPECT_FALSE(daily->arrImageLightStar[0]->ActiveSelf());
    ASSERT_NE(popup(), nullptr) << "the reward follows the star";
    EXPECT_FALSE(shown(popup()->objDailyRewardUp));
    EXPECT_FALSE(finished) << "closing the popup ends the reveal";
}

// A clear record with isInitClear false is an earlier success, so the reveal has no star to light
// and no reward to show, and it calls back by itself within 60 frames.
TEST_F(UIMissionDailyTest, AMissionDoneBeforeShowsTheClearBlockAndOpensNoPopup) {
    today({{.missionId = 1, .actionData = "100", .isClear = true}, {.missionId = 1, .actionData = "10"}});
    Widget* daily = widget(false, 0);
    EXPECT_FALSE(daily->missionGroup->ActiveSelf());
    EXPECT_TRUE(daily->missionClearGroup->ActiveSelf());
    EXPECT_EQ(stars(*daily), (std::vector<bool>{true, false, false}));
    bool finished = false;
    daily->tweenProgress([&finished] { finished = true; });
    Frames(60);
    EXPECT_TRUE(finished);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(daily->arrImageLightStar[0]->ActiveSelf()) << "no star of this play";
}

TEST_F(UIMissionDailyTest, DuringACampaignTheRewardPopupShowsTheCampaignsCountAndMark) {
    campaignNow();
    // The campaign comes in two pieces: the master row puts it in force, and this record supplies
    // the count of 3 that the popup has to show.
    DataManager::Instance().GetMissions().UpdateDailyMissionCampaign({.type = 1, .value = 3});
    today({{.missionId = 1, .actionData = "100", .isClear = true}});
    Widget* daily = widget(true, 0);
    // Skipping before the reveal cuts it short: three frames are enough here, where an unskipped
    // run has not lit the star after 30.
    daily->SkipAnimation();
    daily->tweenProgress(nullptr);
    Frames(3);
    EXPECT_TRUE(daily->arrImageLightStar[0]->ActiveSelf());
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(shown(popup()->objDailyRewardUp));
    // The text may hold more than the number, so the 3 is only searched for.
    EXPECT_NE(popup()->textItemNum->Text().find("3"), std::string::npos) << popup()->textItemNum->Text();
}

}  // namespace DailyMissionViewTests
}  // namespace
