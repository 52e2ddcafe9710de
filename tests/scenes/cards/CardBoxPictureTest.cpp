#include <gtest/gtest.h>

#include <string>

#include "scenes/cards/CardBoxFixture.h"
#include "scenes/pregame/PreGamePictureWindow.h"

namespace {
namespace CardBoxPictures {

using CardTests::CardBoxFixture;
using CardTests::UIPopupCardMaxLimitterConfirmationController;
using CardTests::UIPopupCardMaxLimitterController;

// The card box popups in a window under Xvfb, in the game's own catalog: a box of 300 of at most 500,
// 10 slots for 50 jewels a step, 30 free and 100 paid jewels held.
class CardBoxPictureTest : public CardBoxFixture {
protected:
    using Window = PreGameTests::PreGamePictureWindow;

    void SetUp() override {
        if (const std::string missing = Window::Unavailable(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        CardBoxFixture::SetUp();
        window.Open();
        box({"300", "500", "50", "10"});
        jewels(30, 100);
    }
    void TearDown() override {
        if (window.IsOpen()) {
            Window::DetachBackend();
            CardBoxFixture::TearDown();
            window.Close();
        }
    }

    Window window;
};

TEST_F(CardBoxPictureTest, TheExpansionAfterOneStep) {
    auto* popup = UIPopupCardMaxLimitterController::Create(nullptr);
    ASSERT_NE(popup, nullptr);
    popup->OnClickAdd();
    Window::Expect("cards_box_expansion.png", 40);
}

TEST_F(CardBoxPictureTest, TheConfirmationOfTwoStepsSpendingFreeAndPaidJewels) {
    ASSERT_NE(UIPopupCardMaxLimitterConfirmationController::Create({100, 300, 320}, nullptr), nullptr);
    Window::Expect("cards_box_confirmation.png", 40);
}

}  // namespace CardBoxPictures
}  // namespace
