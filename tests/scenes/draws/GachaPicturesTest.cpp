/*
 * Draws the gacha cost buttons and confirm popups in a window on a virtual display and compares
 * the captured frame with a stored reference picture. A test fills in a draw record or a price,
 * builds the buttons or opens a popup, then hands a file name to Shows, which runs frames before
 * it captures. The display, window, camera, pictures and templates are set up in that order before
 * a test body runs. Player state lives in the shared DataManager, so a test sets the balances its
 * picture depends on.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/PictureFolder.h"
#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "scenes/draws/shared/buttons/GachaButtonTemplate.h"
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmController.h"
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmJewelController.h"
#include "scenes/draws/shared/popup/GachaPopUpCompleteController.h"
#include "scenes/draws/shared/popup/GachaPopupTemplates.h"
#include "services/gacha/GachaListDataRecord.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"
#include "ui/PopupFixture.h"
#include "ui/common/CommonPictures.h"
#include "ui/common/ScreenCanvas.h"

namespace {
namespace GachaPictures {

using namespace Brevant::Scenes::Gacha;
using Brevant::Core::Manager::DataManager;
using DrawRecord = Brevant::Data::Record::Gacha::GachaListDataRecord;
using Type = Brevant::Define::GameDefine::GachaType;

constexpr int kWidth = 720;
constexpr int kHeight = 1080;
// SetUp looks for the font at exactly this path; if it is installed elsewhere, the tests are
// skipped, not failed.
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// A test sets gold, jewel or ticketId directly, and whatever it leaves alone stays 0. Medal and
// point are fixed at 0.
struct Price : Popup::IGachaPrice {
    std::int32_t gold = 0, jewel = 0, ticketId = 0;
    std::int32_t Gold() const override { return gold; }
    std::int32_t Jewel() const override { return jewel; }
    std::int32_t TicketId() const override { return ticketId; }
    std::int32_t Medal() const override { return 0; }
    std::int32_t Point() const override { return 0; }
};

// The draw scene's cost buttons and confirm popups in a window over a dark camera, from the game's own
// templates and built-in pictures, their texts in Noto Sans CJK.
class GachaPicturesTest : public UITests::PopupFixture {
protected:
    // The skip returns before PopupFixture::SetUp and before display is filled, and TearDown
    // relies on that order.
    void SetUp() override {
        if (!TestSupport::VirtualDisplay::Available() || !std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "Xvfb or the CJK font is not installed";
        }
        PopupFixture::SetUp();
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        Engine::Camera* camera = TestSupport::AddMainCamera({0.2f, 0.3f, 0.35f, 1.0f});
        // 1080 * 0.01 / 2 = 5.4, half the window height at 0.01 units per pixel.
        camera->SetOrthographicSize(kHeight * 0.01f / 2.0f);
        Engine::PictureFolder::Register(std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming/pictures" /
                                            Brevant::UI::CommonPictures::Directory,
                                        Brevant::UI::CommonPictures::Folder);
        auto* assets = Engine::SceneObject::Create("GachaAssets")
                           ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        assets->DirectoryName = Popup::GachaPopupTemplates::Directory;
        assets->Assets = Popup::GachaPopupTemplates::Set();
        assets->Assets.push_back(GachaButtonTemplate::Make());
        DataManager::Instance().Tutorial().IsTutorialEnd = true;
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a skip. An empty display then means that
        // PopupFixture was never set up, so its teardown must not run either.
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            PopupFixture::TearDown();
            // SDL's video subsystem is shut down while the display it was opened on still exists;
            // the display goes last.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    GachaButtons* buttons() {
        Engine::SceneObject* page = Engine::SceneObject::Create("Page");
        Brevant::UI::ScreenCanvas::Add(*page);
        return GachaButtonTemplate::Build(*page, 0.0f);
    }

    ::testing::AssertionResult Shows(const std::string& reference) {
        // The capture shows the state after 40 frames, not the first one drawn.
        Frames(40);
        auto picture = TestSupport::CaptureFrame();
        if (!picture) {
            return ::testing::AssertionFailure() << "no picture";
        }
        return TestSupport::MatchesReference(*picture, "scenes/references/" + reference);
    }

    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(GachaPicturesTest, AGoldAndAJewelButtonInOneRow) {
    DrawRecord draw;
    draw.useCoin = 10000;
    draw.useJewel = 120;
    buttons()->Init(draw, nullptr);
    EXPECT_TRUE(Shows("gacha_buttons_row.png"));
}

TEST_F(GachaPicturesTest, AStepUpJewelButtonOnTheFirstOfTwoPages) {
    DrawRecord draw;
    draw.useCoin = 10000;
    draw.useJewel = 300;
    draw.stepupFlag = 1;
    draw.stepupPlayCount = 2;
    // The step-up price of 150 differs from the plain 300, so the picture tells which of the two
    // the button shows.
    draw.stepupUseJewel = 150;
    draw.gachaTicketId = 4101;
    draw.isPointGacha = true;
    Brevant::Data::Record::Gacha::PointGachaInfoRecord points;
    points.needPointList = {100, 300};
    draw.pointGachaInfo = points;
    buttons()->Init(draw, nullptr);
    EXPECT_TRUE(Shows("gacha_buttons_pages.png"));
}

TEST_F(GachaPicturesTest, ATicketConfirmWithNoTicketHeld) {
    Price price;
    price.ticketId = 4101;
    ASSERT_NE(Popup::GachaPopUpBuyConfirmController::Open(price, Type::Ticket, nullptr, nullptr), nullptr);
    EXPECT_TRUE(Shows("gacha_confirm_ticket.png"));
}

TEST_F(GachaPicturesTest, AJewelConfirmSpendingEveryFreeJewelAndSomePaidOnes) {
    // The price of 120 takes all 100 free jewels and 20 of the 500 others, leaving 0 and 480.
    DataManager::Instance().User().SetJewel(500);
    DataManager::Instance().User().SetJewelFree(100);
    Price price;
    price.jewel = 120;
    ASSERT_NE(Popup::GachaPopUpBuyConfirmJewelController::Open(price, nullptr, nullptr), nullptr);
    EXPECT_TRUE(Shows("gacha_confirm_jewel.png"));
}

TEST_F(GachaPicturesTest, TheCompleteLineupsWord) {
    ASSERT_NE(Popup::GachaPopUpCompleteController::Open(nullptr), nullptr);
    EXPECT_TRUE(Shows("gacha_complete.png"));
}

}  // namespace GachaPictures
}  // namespace
