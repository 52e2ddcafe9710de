#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "NetworkFixture.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "foundation/DefaultContainer.h"
#include "framework/ApplicationManager.h"
#include "framework/SceneBase.h"
#include "framework/SceneBaseController.h"
#include "framework/SceneBaseView.h"
#include "network/DownloadErrorHandler.h"
#include "network/HttpDownload.h"
#include "support/TestCatalogs.h"
#include "ui/UIPopupFramePrefab.h"
#include "ui/UIPopupInnerText.h"

namespace NetworkTests {

class TitleController
    : public Brevant::Core::Scene::SceneBaseController<Brevant::Core::Scene::SceneBase,
                                                       Brevant::Core::Scene::SceneBaseView> {};

// The running client around the download jobs: the application's root, a title scene to log out to,
// the dialog texts, and the game's download error handler with a record of the downloading indicator.
class DownloadFixture : public NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        Engine::Preferences::UseFolder(preferences.Path());
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        static bool registered = false;
        if (!registered) {
            registered = true;
            Engine::SceneManager::Register("SceneTitle", [] {
                Engine::SceneObject::Create("TitleController")->AddComponent<TitleController>();
            });
        }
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

    // The frames on screen that are not on their way out, oldest first.
    static std::vector<Brevant::UI::UIPopupFramePrefab*> Dialogs() {
        std::vector<Brevant::UI::UIPopupFramePrefab*> open;
        for (auto* frame : Engine::SceneObject::FindComponentsOfType<Brevant::UI::UIPopupFramePrefab>()) {
            if (!frame->IsClosing()) {
                open.push_back(frame);
            }
        }
        return open;
    }
    static std::vector<std::string> DialogTexts() {
        std::vector<std::string> texts;
        for (auto* frame : Dialogs()) {
            Engine::SceneObject* contents = frame->GetData().objPopupContents.Get();
            texts.push_back(contents->GetComponent<Brevant::UI::UIPopupInnerText>()->Text());
        }
        return texts;
    }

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
