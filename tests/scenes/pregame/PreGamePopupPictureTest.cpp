/*
 * Draws two of the pre-game's popups into a window on a virtual display and compares each with a
 * stored reference picture. SetUp opens the display and window, adds the camera and registers the
 * popup templates; a test then puts its hearts, money or event into the DataManager singleton,
 * creates the popup and calls Shows, which steps the frames, captures the screen and compares it.
 * Whether the display optional is filled also tells TearDown if SetUp got past its skip.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "player/DataManager.h"
#include "scenes/pregame/BoostRows.h"
#include "scenes/pregame/PreGamePopupAssets.h"
#include "scenes/pregame/UIPopUpBoostItemTemplate.h"
#include "scenes/pregame/UIPopupHartBoostController.h"
#include "scenes/pregame/UIPopupHartBoostTemplate.h"
#include "scenes/pregame/UIPopupPuzzleItemUse.h"
#include "scenes/pregame/shared/PuzzleItem.h"
#include "scenes/pregame/shared/PuzzleItemList.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"
#include "ui/PopupFixture.h"

namespace {
namespace PreGamePopupPictures {

using Brevant::App::PreGame::UIPopupHartBoostController;
using Brevant::Core::Manager::DataManager;

constexpr int kWidth = 720;
constexpr int kHeight = 1080;
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The pre-game's popups in a window over a dark camera, their texts in Noto Sans CJK.
class PreGamePopupPictureTest : public UITests::PopupFixture {
protected:
    void SetUp() override {
        // Checked before the base's SetUp, since GTEST_SKIP returns from here at once and nothing
        // has been started that would need taking down.
        if (!TestSupport::VirtualDisplay::Available() || !std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "Xvfb or the CJK font is not installed";
        }
        PopupFixture::SetUp();
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        Engine::Camera* camera = TestSupport::AddMainCamera({0.2f, 0.3f, 0.35f, 1.0f});
        // The orthographic size is half the height of the view: 1080 * 0.01 / 2 is 5.4, so the
        // view is 10.8 units tall and one unit covers 100 pixels.
        camera->SetOrthographicSize(kHeight * 0.01f / 2.0f);
        // Both templates are in place before a test creates its popup.
        PreGameTests::RegisterPreGamePopup({Brevant::App::PreGame::UIPopupHartBoostTemplate::Make(),
                                            Brevant::App::PreGame::UIPopUpBoostItemTemplate::Make()});
    }
    void TearDown() override {
        // TearDown runs even after a skip, and the display is empty then, so the base is not taken
        // down without having been set up. Otherwise the order matters: the backend is detached
        // before the scenes go, and SDL's video is shut while the display it is connected to still
        // runs.
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            PopupFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    ::testing::AssertionResult Shows(Engine::Component& popup, const std::string& reference) {
        // The popup gets 40 frames before the capture. A capture that yields nothing becomes a
        // failure with its own message and is never dereferenced.
        Frames(40);
        auto picture = TestSupport::CaptureFrame();
        if (!picture) {
            return ::testing::AssertionFailure() << "no picture";
        }
        return TestSupport::MatchesReference(*picture, "scenes/references/" + reference);
    }

    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(PreGamePopupPictureTest, ThreeHeartsHeldAndTwoChosenOnATowerEvent) {
    auto event = std::make_shared<DataManager::EventCycleMst>();
    event->komaName = "マカロン";
    DataManager::Instance().SetEventCycleMst(event);
    DataManager::Instance().BaseHeartBoostRate = 10;
    // Two hearts are chosen here out of the three that UpdateStamina gives below.
    DataManager::Instance().HeartCount = 2;
    DataManager::Instance().User().UpdateStamina(3, 3600);
    auto* popup =
        UIPopupHartBoostController::Create(nullptr, UIPopupHartBoostController::EFirstTargetUI::EventTower);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shows(*popup, "pregame_heart_boost_popup.png"));
}

TEST_F(PreGamePopupPictureTest, TheConfirmationOfAGoldItemAndAJewelItem) {
    using Brevant::App::PreGame::PuzzleItem;
    auto& user = DataManager::Instance().User();
    DataManager::Instance().Tutorial().IsTutorialStageEnd = true;
    user.Gold = 1000;
    user.SetJewelFree(20);
    user.SetJewel(100);
    // Both items are built from the same 300 and 30, so they differ only in id and in how they are
    // paid for. The payment is selected before the item enters the list, which lets one picture
    // show a gold and a jewel item together.
    auto boost = [](std::int32_t id, PuzzleItem::ConsumeType payment) {
        auto item = std::make_shared<PuzzleItem>(PreGameTests::BoostRow(id, 300, 30));
        item->SetSelectTypePreferentially(payment);
        return item;
    };
    auto* popup = Brevant::App::PreGame::UIPopupPuzzleItemUse::Create(
        Brevant::App::PreGame::PuzzleItemList{boost(21, PuzzleItem::ConsumeType::Gold),
                                              boost(22, PuzzleItem::ConsumeType::Jewel)},
        0);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shows(*popup, "pregame_item_use_popup.png"));
}

}  // namespace PreGamePopupPictures
}  // namespace
