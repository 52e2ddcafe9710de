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
#include "engine/text/Font.h"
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
#include "ui/common/ScreenCanvas.h"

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
        MissionDailyMst gold;
        gold.missionDailyMstId = 1;
        gold.missionId = 1;
        gold.actionTarget = "gold";
        gold.contents = "Collect %s gold";
        Fill(MissionMasterTables::Current().dailyMissions, std::vector<MissionDailyMst>{gold});
        MissionDailyStandardValueMst standard;
        standard.missionDailyStandardValueMstId = 1;
        standard.starMax = 99;
        standard.gold = 100;
        Fill(MissionMasterTables::Current().dailyStandardValues, std::vector<MissionDailyStandardValueMst>{standard});
        std::vector<BrevantConfigMst> factors;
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

    static void today(const std::vector<DailyRecord>& records) {
        DataManager::Instance().GetMissions().UpdateDailyList(records);
    }

    void campaignNow() {
        DailyMissionCampaignMst campaign;
        campaign.dailyMissionCampaignMstId = 1;
        campaign.startTime = hoursFromNow(-1);
        campaign.endTime = hoursFromNow(1);
        Fill(MasterDBManager::Instance().Get<DailyMissionCampaignMstTable>(),
             std::vector<DailyMissionCampaignMst>{campaign});
    }

    static DailyMissionView* part(Engine::Transform* parent = nullptr) {
        Engine::SceneObject* root = DailyMissionViewTemplate::Make()->Instantiate(parent);
        return root->GetComponent<DailyMissionView>();
    }

    static std::vector<bool> marks(const DailyMissionView& view) {
        std::vector<bool> shown;
        for (const auto& mark : view.missionClear) {
            shown.push_back(mark->ActiveSelf());
        }
        return shown;
    }

    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
};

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
    EXPECT_EQ(view->dailySliderText->Text(), "MissionDesignation_Gold");
    EXPECT_FLOAT_EQ(view->dailySlider->Value(), 0.25f);
    EXPECT_EQ(marks(*view), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(view->objDailyRewardUp->ActiveSelf());
}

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
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::Available() || !std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "Xvfb or the CJK font is not installed";
        }
        DailyMissionViewTest::SetUp();
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        TestSupport::AddMainCamera({0.15f, 0.2f, 0.25f, 1.0f});
        style.font = Engine::Font::Open(kFontPath);
        style.size = 24;
        style.color = {1.0f, 1.0f, 1.0f, 1.0f};
    }
    void TearDown() override {
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            DailyMissionViewTest::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    ::testing::AssertionResult Shows(const std::string& reference) {
        Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
        Brevant::UI::ScreenCanvas::Add(*canvas);
        DailyMissionView* view = part(canvas->GetTransform());
        for (auto* text : view->GetSceneObject()->GetComponentsInChildren<Engine::TextWidget>(true)) {
            text->SetStyle(style);
        }
        view->InitDailyMission();
        Frames(10);
        auto picture = TestSupport::CaptureFrame();
        if (!picture) {
            return ::testing::AssertionFailure() << "no picture";
        }
        return TestSupport::MatchesReference(*picture, "scenes/references/" + reference);
    }

    Engine::TextStyle style;
    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(DailyMissionViewPictureTest, ACurrentMissionHalfWayWithTheCampaignMark) {
    campaignNow();
    today({{.missionId = 1, .actionData = "100", .isClear = true}, {.missionId = 1, .actionData = "100"}});
    EXPECT_TRUE(Shows("daily_mission_view_current.png"));
}

TEST_F(DailyMissionViewPictureTest, AllClear) {
    today({{.missionId = 1, .isClear = true}, {.missionId = 1, .isClear = true}, {.missionId = 1, .isClear = true}});
    EXPECT_TRUE(Shows("daily_mission_view_all_clear.png"));
}

}  // namespace DailyMissionViewTests
}  // namespace
