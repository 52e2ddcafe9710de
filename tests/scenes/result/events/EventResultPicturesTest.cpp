/*
 * Compares rendered pictures of the event widgets with stored references. The fixture starts a
 * virtual display, opens a window on it, adds a camera and registers the page assets. Each test
 * fills a widget with set data, starts its animation and captures the screen after an exact number
 * of frames. The frame counts and the data belong to the references: changing either changes the
 * picture.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextWidget.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/result/ResultPageTemplates.h"
#include "scenes/result/events/UIEventMacaron.h"
#include "scenes/result/events/UIEventTower.h"
#include "scenes/result/minievent/UIMiniEventController.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"
#include "ui/PopupFixture.h"
#include "ui/common/ScreenCanvas.h"

namespace {
namespace EventResultPictures {

using Brevant::Scenes::GameResult::ResultPageTemplates;
using Brevant::Scenes::GameResult::UIEventMacaron;
using Brevant::Scenes::GameResult::UIEventTower;
using Brevant::Scenes::GameResult::UIEventTowerEventPointView;
using Brevant::Scenes::GameResult::MiniEvent::UIMiniEventController;

constexpr int kWidth = 720;
constexpr int kHeight = 1080;
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The event parts of the result in a window over a dark camera, their texts in Noto Sans CJK.
class EventResultPicturesTest : public UITests::PopupFixture {
protected:
    // The skip comes before the base set-up and before display is filled. TearDown still runs
    // after a skip, and the empty display tells it that there is nothing to undo.
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::Available() || !std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "Xvfb or the CJK font is not installed";
        }
        PopupFixture::SetUp();
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        Engine::Camera* camera = TestSupport::AddMainCamera({0.2f, 0.3f, 0.35f, 1.0f});
        // The orthographic size is half the visible height, here 1080 * 0.01 / 2 = 5.4 units, so
        // one unit covers 100 pixels.
        camera->SetOrthographicSize(kHeight * 0.01f / 2.0f);
        auto* set = Engine::SceneObject::Create(ResultPageTemplates::PagesDirectory)
                        ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        set->DirectoryName = ResultPageTemplates::PagesDirectory;
        set->Assets = ResultPageTemplates::Pages();
    }
    void TearDown() override {
        // The order matters: the engine lets go of the backend, the scene is torn down, SDL closes
        // its video connection, and the display goes last because SDL was connected to it.
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            PopupFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    // A widget of the missions page on a screen canvas of its own.
    template <class Widget>
    static Widget* place(const std::string& name) {
        Engine::SceneObject* page = Engine::SceneObject::Create("Page");
        Brevant::UI::ScreenCanvas::Add(*page);
        const auto made = Brevant::Core::PellamMC::MCSceneAssets::Load<Engine::Template>("GameResult/" + name);
        // A template that is not found, or one without the component, gives null, which the tests
        // assert on before using the widget.
        return made ? made->Instantiate(page->GetTransform())->GetComponent<Widget>() : nullptr;
    }
    ::testing::AssertionResult ShowsAfter(int frames, const std::string& reference) {
        // Counts frames instead of polling for a state, because the picture has to be taken at one
        // known moment of the animation.
        Frames(frames);
        auto picture = TestSupport::CaptureFrame();
        if (!picture) {
            return ::testing::AssertionFailure() << "no picture";
        }
        return TestSupport::MatchesReference(*picture, "scenes/references/" + reference);
    }
    static UIEventTower::ClassData towerPlay() {
        UIEventTower::ClassData data;
        data.EventTitle = "Tower of Spring";
        data.Description = "スコア{0}を達成";
        data.ProgressMax = 100000;
        data.ProgressStep = {30000, 60000, 100000};
        data.isCondition = true;
        data.OriginData.stage.progressBase = 20000;
        // The progress of 64000 lies past the steps at 30000 and 60000 but short of 100000, which
        // is why the clear list holds 1 and 2 and the clear result is 2.
        data.OriginData.stage.missionProgress = 64000;
        data.OriginData.stage.missionEffectValue = 4000;
        data.OriginData.stage.clearStepList = std::vector<std::int32_t>{1, 2};
        data.ClearResult = 2;
        data.Members = {{20, 1001}, {10, 1002}};
        data.MemberHelper = UIEventTower::Bonus{5, 2001};
        return data;
    }

    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(EventResultPicturesTest, TheTowerPanelMidGauge) {
    auto* tower = place<UIEventTower>("UIEventTower");
    ASSERT_NE(tower, nullptr);
    tower->SetUI(towerPlay());
    // Both animations are started before any frame runs, so the frame count below covers them
    // together.
    tower->MoveIn(nullptr);
    tower->tweenProgress(nullptr);
    // 0.5 s, 0.5 s, then the tween's delay and half of its 0.6 s.
    EXPECT_TRUE(ShowsAfter(90, "result_event_tower_mid_gauge.png"));
}

TEST_F(EventResultPicturesTest, TheEventPointsPanel) {
    auto* tower = place<UIEventTower>("UIEventTower");
    ASSERT_NE(tower, nullptr);
    tower->SetUI(towerPlay());
    UIEventTowerEventPointView::ClassData points;
    points.DeedBoxNum = 5;
    // The figures are entered by hand and have to agree: five boxes worth 100 + 100 + 300 + 500 +
    // 500 = 1500, and with the member bonus of 250 the total is 1750. Equal values occur twice so
    // that the grouping has something to merge.
    points.EventPoints = UIEventTowerEventPointView::GroupByPoint({{100, 1}, {100, 1}, {300, 2}, {500, 3}, {500, 3}});
    points.Members = {{20, 1001}};
    points.MemberBonus = 250;
    points.HeartNum = 3;
    points.EventPointAll = 1750;
    tower->SetUIEventPoint(points);
    tower->MoveInEventPoint(nullptr);
    EXPECT_TRUE(ShowsAfter(120, "result_event_tower_points.png"));
}

TEST_F(EventResultPicturesTest, TheMacaronWidgetInChanceTime) {
    auto* macaron = place<UIEventMacaron>("UIEventMacaron");
    ASSERT_NE(macaron, nullptr);
    UIEventMacaron::ClassData data;
    data.EventName = "マカロンを{0}個集めよう";
    // The numbers fit together: (1200 + 300) * 1.5 * 2 hearts = 4500, which stays under the
    // maximum of 5000 so that the gauge does not end up full.
    data.MacaronBase = 1200;
    data.MemberBonus = 300;
    data.MacaronResult = 4500;
    data.MacaronMax = 5000;
    data.HeartUse = 2;
    data.ChanceTimeBonus = 1.5f;
    data.IsExtraPeriod = true;
    data.dateExtraPeriod = Solvane::DateTime(2024, 3, 5, 7, 58, 59, Solvane::DateTimeKind::Local);
    data.Members = {{20, 1001}};
    macaron->SetUI(data);
    macaron->MoveIn(nullptr);
    macaron->tweenProgress(nullptr);
    EXPECT_TRUE(ShowsAfter(150, "result_event_macaron.png"));
}

TEST_F(EventResultPicturesTest, TheMiniEventGaugeFilling) {
    UIMiniEventController::Record record;
    record.eventId = 7;
    record.playScore = 400;
    record.beforeScore = 800;
    // The play's 400 points lead from 800 to 1200 and so cross the first threshold of 1000. The
    // gauge therefore fills in two segments, 800 to 1000 and then on towards 5000.
    record.afterScore = 1200;
    auto* page = UIMiniEventController::Open({record});
    ASSERT_NE(page, nullptr);
    Brevant::Scenes::GameResult::MiniEvent::UIMiniEventModel::ScoreRow first;
    first.eventId = 7;
    first.arrivalTotalScore = 1000;
    auto second = first;
    second.arrivalTotalScore = 5000;
    // The rows are handed in directly and carry the event id of the record. Halfway through the
    // first segment the score reads 800 + 200 / 2 = 900.
    page->context().Init(page->view, 7, 400, 1200, {first, second});
    // The view moves in, then ten frames of the first segment: 900 of 1,000.
    EXPECT_TRUE(ShowsAfter(12, "result_mini_event_gauge.png"));
}

}  // namespace EventResultPictures
}  // namespace
