#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/device/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "framework/ApplicationManager.h"
#include "network/NetworkFixture.h"
#include "network/TitleDialogs.h"
#include "support/SettingOverrides.h"
#include "support/TempDir.h"
#include "support/TestCatalogs.h"

namespace NetworkTests {

// The running client around the server connection: the application's root, a title scene to log out to,
// preferences of its own and the dialog texts.
class ClientFixture : public NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        Engine::Preferences::UseFolder(preferences.Path());
        RegisterTitleScene();
        settings.Set("environment.production.game_server_domain",
                     "127.0.0.1:" + std::to_string(server().Port()));
        if (startClient) {
            // The start-up binds the client's own configuration, its catalogs among it: the tests read
            // theirs.
            Brevant::Core::Manager::ApplicationManager::createGameManager();
            // The root's first frame reads the stored versions; a test sets its own after that.
            Frames(1);
        }
        useTestCatalogs(BREVANT_TEST_LOCALES_DIR);
    }
    void TearDown() override {
        NetworkFixture::TearDown();
        catalogs.reset();
        Engine::Preferences::UseFolder({});
    }

    // The texts come from the test catalog in `directory`, whatever configuration was bound before.
    void useTestCatalogs(const std::string& directory) {
        catalogs.reset();
        catalogs.emplace(directory);
    }

    static std::vector<Brevant::UI::UIPopupFramePrefab*> Dialogs() { return OpenDialogs(); }
    static std::vector<std::string> DialogTexts() { return OpenDialogTexts(); }

    static bool InTitleScene() { return Engine::SceneManager::ActiveSceneName() == "SceneTitle"; }

    // Cleared by a test that makes the client itself, to see what its start-up does.
    bool startClient = true;
    TestSupport::SettingOverrides settings;
    TestSupport::TempDir preferences{"brevant-client"};
    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
};

}  // namespace NetworkTests
