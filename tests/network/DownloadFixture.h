#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "NetworkFixture.h"
#include "TitleDialogs.h"
#include "engine/Preferences.h"
#include "foundation/DefaultContainer.h"
#include "framework/ApplicationManager.h"
#include "network/DownloadErrorHandler.h"
#include "network/HttpDownload.h"
#include "support/TestCatalogs.h"

namespace NetworkTests {

// The running client around the download jobs: the application's root, a title scene to log out to,
// the dialog texts, and the game's download error handler with a record of the downloading indicator.
class DownloadFixture : public NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        Engine::Preferences::UseFolder(preferences.Path());
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        RegisterTitleScene();
        Brevant::Core::Manager::ApplicationManager::createGameManager();
        handler = std::make_shared<Brevant::Core::Manager::DownloadErrorHandler>();
        handler->DisplayConnecting = [this](bool shown) { indicator.push_back(shown); };
        Solvane::Common::DefaultContainer::Bind<Brevant::Http::IDownloadErrorHandler>(handler);
    }
    void TearDown() override {
        Brevant::Http::HttpDownload::ForgetAllForTests();
        NetworkFixture::TearDown();
        catalogs.reset();
        Engine::Preferences::UseFolder({});
    }

    static std::vector<Brevant::UI::UIPopupFramePrefab*> Dialogs() { return OpenDialogs(); }
    static std::vector<std::string> DialogTexts() { return OpenDialogTexts(); }

    // The requests the server has had for one path, in the order they came.
    static std::vector<TestSupport::ReceivedRequest> ReceivedAt(const std::string& path) {
        std::vector<TestSupport::ReceivedRequest> found;
        for (TestSupport::ReceivedRequest& request : server().Received()) {
            if (request.path == path) {
                found.push_back(std::move(request));
            }
        }
        return found;
    }

    // Answers the path's first request with a stall that outlasts every time limit, later ones at once.
    static void StallOnce(const std::string& path, const std::string& body) {
        server().Script(path, {.body = "x", .times = 1, .stallAfterBytes = 0, .stallSeconds = 60});
        server().Script(path, {.body = body, .queue = true});
    }

    TestSupport::TempDir preferences{"brevant-download"};
    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
    std::shared_ptr<Brevant::Core::Manager::DownloadErrorHandler> handler;
    std::vector<bool> indicator;
};

}  // namespace NetworkTests
