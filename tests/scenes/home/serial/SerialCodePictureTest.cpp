/*
 * Opens the serial code entry and its reward popup in a real window and passes each to
 * Window::Expect under the name of its picture. SetUp builds the service fixture first, then the
 * window, then the two asset directories and the campaign state that the popups rely on, so a test
 * body needs just a static Open and an expectation. No request is made here: the entry merely gets
 * text, and the reward is opened straight from literal values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "scenes/home/serial/SerialCodeTemplates.h"
#include "scenes/home/serial/UIPopupCerealCodeController.h"
#include "scenes/home/serial/UIPopupCerealCodeGetController.h"
#include "scenes/pregame/PreGamePictureWindow.h"
#include "services/ServiceFixture.h"
#include "ui/common/CardFaceTemplate.h"
#include "ui/common/ItemIconTemplate.h"

namespace {
namespace SerialCodePictures {

using Brevant::Scenes::Menu::UIPopupCerealCodeController;
using Brevant::Scenes::Menu::UIPopupCerealCodeGetController;

// The serial code entry and its reward in a window under Xvfb, from the menu's set, in the game's own
// catalog, while a serial-code campaign runs.
class SerialCodePictureTest : public ServiceTests::ServiceFixture {
protected:
    using Window = PreGameTests::PreGamePictureWindow;

    void SetUp() override {
        // The skip comes before anything is built, so a machine that cannot show a window leaves
        // no half-made fixture behind.
        if (const std::string missing = Window::Unavailable(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        ServiceFixture::SetUp();
        window.Open();
        auto* menu = Engine::SceneObject::Create("MenuAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        menu->DirectoryName = "Menu";
        menu->Assets = Brevant::Scenes::Menu::SerialCodeTemplates::Set();
        auto* common = Engine::SceneObject::Create("CommonAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        common->DirectoryName = "Common";
        common->Assets = {std::make_shared<Engine::Template>("CardBasePrefab", Brevant::UI::CardFaceTemplate::Build),
                          std::make_shared<Engine::Template>("ItemIcon", Brevant::UI::ItemIconTemplate::Build)};
        Brevant::Core::Manager::DataManager::Instance().CampaignInfo = {true, {3}};
    }
    void TearDown() override {
        // TearDown runs even after a skip in SetUp, and the closed window then tells that there is
        // nothing to undo. Otherwise the backend is detached while the services and window still
        // exist, and the window goes last.
        if (window.IsOpen()) {
            Window::DetachBackend();
            ServiceFixture::TearDown();
            window.Close();
        }
    }

    Window window;
};

TEST_F(SerialCodePictureTest, TheEntryWithACodeTyped) {
    auto* entry = UIPopupCerealCodeController::Open();
    ASSERT_NE(entry, nullptr);
    entry->inputCode->SetText("0000000000000001");
    Window::Expect("home_serial_code_entry.png", 40);
}

TEST_F(SerialCodePictureTest, TheRewardOfACard) {
    ASSERT_NE(UIPopupCerealCodeGetController::Open({5001, "はじまりの一枚", 1, 101}), nullptr);
    Window::Expect("home_serial_code_card_reward.png", 40);
}

}  // namespace SerialCodePictures
}  // namespace
