/*
 * Compares rendered frames of the field and its area popups with reference images. SetUp starts a
 * virtual display, opens a window on it and adds a camera; each test then arranges a state and
 * hands a file name to Shows, which runs frames, captures one and matches it. Where the display or
 * the font is not available the tests are skipped.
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
#include "player/tutorial/Tutorial.h"
#include "scenes/pregame/field/FieldFixture.h"
#include "scenes/pregame/field/UIPopupMissionAreaClearController.h"
#include "scenes/pregame/field/UIPopupMissionAreaClearTemplate.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"

namespace {
namespace MissionFieldPictures {

using namespace FieldTests;
using Brevant::App::PreGame::UIPopupMissionAreaClearController;
using Brevant::App::PreGame::UIPopupMissionAreaClearTemplate;

constexpr int kWidth = 1000;
constexpr int kHeight = 2000;
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The mission field in a window over a dark camera, its texts in Noto Sans CJK.
class MissionFieldPictureTest : public FieldFixture {
protected:
    void SetUp() override {
        // This check comes before anything is built, so a skipped test leaves `display` empty and
        // TearDown has nothing to undo.
        if (!TestSupport::VirtualDisplay::Available() || !std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "Xvfb or the CJK font is not installed";
        }
        FieldFixture::SetUp();
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        Engine::Camera* camera = TestSupport::AddMainCamera({0.2f, 0.3f, 0.35f, 1.0f});
        // The orthographic size is half the visible height: 2000 * 0.01 / 2 = 10 units, which
        // makes one unit 100 pixels.
        camera->SetOrthographicSize(kHeight * 0.01f / 2.0f);
    }
    void TearDown() override {
        // The backend is detached first and SDL's video is shut down before the display goes,
        // because SDL's window lives on that display.
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            FieldFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    ::testing::AssertionResult Shows(const std::string& reference) {
        // The number of frames decides which moment of a running animation is captured, so
        // changing it can call for new reference images.
        Frames(40);
        auto picture = TestSupport::CaptureFrame();
        if (!picture) {
            return ::testing::AssertionFailure() << "no picture";
        }
        return TestSupport::MatchesReference(*picture, "scenes/references/" + reference);
    }

    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(MissionFieldPictureTest, APageWithClearedOpenAndLockedSpotsTheMarkerPathDecorAndStrip) {
    Brevant::Data::TypeMap::Basic::MissionClearCountContainer counts;
    counts.stage = {{.stageId = kStage, .clearNum = 3}};
    DataManager::Instance().ClearCountContainer = counts;
    // The flag sits in a shared singleton, so it is put back at the end to keep it from reaching
    // later tests.
    DataManager::Instance().Tutorial().IsTutorialStagePlaying = true;
    Show(StageMissions(20, 3), 3);
    view->SetActiveListArrow(3);
    EXPECT_TRUE(Shows("pregame_mission_field.png"));
    DataManager::Instance().Tutorial().IsTutorialStagePlaying = false;
}

TEST_F(MissionFieldPictureTest, TheAreaClearAnimationOverTheField) {
    // All 20 missions of the page are complete and the focus is on index 19, the last spot.
    Show(StageMissions(20, 20), 19);
    controller->PlayMissionAreaClearAnim(nullptr);
    EXPECT_TRUE(Shows("pregame_area_clear.png"));
}

TEST_F(MissionFieldPictureTest, TheAreaRewardPopupWithTheSecondAreaInFocus) {
    using Row = UIPopupMissionAreaClearController::RowData;
    using Item = Brevant::App::PreGame::UIPopupMissionAreaClearListPrefab::ItemData;
    // The field is hidden so that the picture holds the popup without the spots behind it.
    view->GetSceneObject()->SetActive(false);
    Engine::SceneObject* contents = UIPopupMissionAreaClearTemplate::Make()->Instantiate();
    auto* popup = contents->GetComponent<UIPopupMissionAreaClearController>();
    std::vector<Row> rows;
    // Rows run from area 5 down to 1. Only area 2 has isNow and only area 1 has isGet; the amounts
    // differ, 500 for area 5 down to 100 for area 1, so a swapped row shows in the picture.
    for (std::int32_t area = 5; area >= 1; --area) {
        Row row;
        row.Area = area;
        row.isNow = area == 2;
        row.isGet = area < 2;
        row.itemData = Item{5, 100 * area, "ゴールド"};
        rows.push_back(row);
    }
    popup->view->SetUI(rows, 0, 2);
    Brevant::UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = "エリア報酬";
    data.objPopupContents = contents;
    Layer()->OpenPopup(std::move(data));
    EXPECT_TRUE(Shows("pregame_area_reward_popup.png"));
}

}  // namespace MissionFieldPictures
}  // namespace
