#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "NetworkFixture.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "framework/ApplicationManager.h"
#include "framework/SceneBase.h"
#include "framework/SceneBaseController.h"
#include "framework/SceneBaseView.h"
#include "support/TempDir.h"
#include "support/TestCatalogs.h"
#include "ui/UIPopupFramePrefab.h"
#include "ui/UIPopupInnerText.h"

namespace NetworkTests {

class TitleController
    : public Brevant::Core::Scene::SceneBaseController<Brevant::Core::Scene::SceneBase,
                                                       Brevant::Core::Scene::SceneBaseView> {};

// The running client around the server connection: the application's root, a title scene to log out to,
// preferences of its own and the dialog texts.
class ClientFixture : public NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        Engine::Preferences::UseFolder(preferences.Path());
        useTestCatalogs();
        static bool registered = false;
        if (!registered) {
            registered = true;
            Engine::SceneManager::Register("SceneTitle", [] {
                Engine::SceneObject::Create("TitleController")->AddComponent<TitleController>();
            });
        }
        Brevant::Core::Manager::ApplicationManager::createGameManager();
    }
    void TearDown() override {
        NetworkFixture::TearDown();
        catalogs.reset();
        Engine::Preferences::UseFolder({});
    }

    // The texts come from the test catalog, whatever configuration was bound before.
    void useTestCatalogs() {
        catalogs.reset();
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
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

    static bool InTitleScene() { return Engine::SceneManager::ActiveSceneName() == "SceneTitle"; }

    TestSupport::TempDir preferences{"brevant-client"};
    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
};

}  // namespace NetworkTests
