#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "devtools/DebugMenuManager.h"
#include "engine/assets/Resources.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/device/Preferences.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/ApplicationManager.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/scene/PageBase.h"
#include "framework/scene/PageBaseController.h"
#include "framework/scene/PageBaseView.h"
#include "framework/navigation/SceneArgs.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/TestCatalogs.h"

namespace FrameworkTests {

using Brevant::Core::Manager::ScreenTransitionManager;
using Level = Brevant::Core::Scene::SceneSwitch::SceneLevel;

// What the scene controllers of the test scenes were told.
struct InitCall {
    std::string scene;
    int page = 0;
    std::shared_ptr<Brevant::Core::Scene::SceneArgs> args;
};

struct HomeArgs : Brevant::Core::Scene::SceneArgs {
    explicit HomeArgs(std::string t) : text(std::move(t)) {}
    std::string text;
};

// A scene controller that writes down its init and its back keys. It makes its model in init, so it
// keeps polling the back key.
class RecordingController
    : public Brevant::Core::Scene::SceneBaseController<Brevant::Core::Scene::SceneBase,
                                                       Brevant::Core::Scene::SceneBaseView> {
public:
    static inline std::vector<InitCall> inits;
    static inline std::vector<std::string> backKeys;
    static inline std::vector<std::string> awakeWhileSwitching;

    explicit RecordingController(std::string label) : label(std::move(label)) {}

    static void Forget() {
        inits.clear();
        backKeys.clear();
        awakeWhileSwitching.clear();
    }

    std::string label;

protected:
    void OnCreate() override {
        SceneBaseController::OnCreate();
        if (ScreenTransitionManager::IsSwitching()) {
            awakeWhileSwitching.push_back(label);
        }
    }
    void init(int pageIndex, std::shared_ptr<Brevant::Core::Scene::SceneArgs> args) override {
        inits.push_back({label, pageIndex, std::move(args)});
        scene = std::make_shared<Brevant::Core::Scene::SceneBase>();
    }
    void onBackKey() override { backKeys.push_back(label); }
};

// A page that only counts what happens to it.
class TestPage : public Brevant::Core::Scene::PageBase {
public:
    void Init() override { ++inits; }
    int inits = 0;
};

class TestPageController
    : public Brevant::Core::Scene::PageBaseController<TestPage, Brevant::Core::Scene::PageBaseView> {
public:
    static inline std::vector<std::string> backKeys;

protected:
    void onBackKey() override { backKeys.push_back(Name()); }
};

inline void AddController(const std::string& label) {
    Engine::SceneObject::Create(label + "Controller")->AddComponent<RecordingController>(label);
}

// The test game: a few levels with a controller each, Chara with four pages, Shop without any controller.
inline void RegisterTestScenes() {
    Engine::SceneManager::AddStartupHook(Brevant::Core::Manager::ApplicationManager::createGameManager);
    Engine::Resources::RegisterTemplate(Brevant::Core::Manager::ApplicationManager::SoundRootTemplatePath,
                                        [](Engine::SceneObject&) {});
    for (const char* label : {"Boot", "Title", "Home", "PreGame"}) {
        Engine::SceneManager::Register(std::string("Scene") + label, [label] { AddController(label); });
    }
    Engine::SceneManager::Register("SceneChara", [] {
        Engine::SceneObject* controller = Engine::SceneObject::Create("CharaController");
        controller->AddComponent<RecordingController>("Chara");
        for (int page = 0; page < 4; ++page) {
            Engine::SceneObject::Create("Page" + std::to_string(page), controller->GetTransform())
                ->AddComponent<TestPageController>();
        }
    });
    Engine::SceneManager::Register("SceneShop", [] { Engine::SceneObject::Create("ShopWithoutController"); });
}

class FrameworkFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The start-up copies the built-in sound from the shipped folder into folders of the test's own.
        Engine::ApplicationFolders::RedirectForTests(folders.Path());
        std::filesystem::create_directory_symlink(std::string(BREVANT_CONTENT_DIR) + "/streaming",
                                                  folders.Path() / "streaming_assets");
        Brevant::Support::DebugMenuManager::IsHide() = false;
        RecordingController::Forget();
        TestPageController::backKeys.clear();
        RegisterTestScenes();
        // Every popup frame reads its default texts from the catalog.
        Engine::Preferences::UseFolder(preferences.Path());
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
    }
    void TearDown() override {
        catalogs.reset();
        EngineFixture::TearDown();
    }

    // Loads the boot scene, which makes the application's root, and steps until its controller is set up.
    void Boot() {
        Engine::SceneManager::LoadSceneAsync("SceneBoot");
        ASSERT_TRUE(FramesUntil([] { return !RecordingController::inits.empty(); }));
        RecordingController::Forget();
        // The start-up binds the client's own configuration, its catalogs among it: the tests read theirs.
        catalogs.reset();
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
    }

    // Steps frames until the condition holds; false when it has not after `limit` frames and a few
    // seconds more. What the condition waits on may be a worker thread (the record store's writes),
    // which a machine busy with other tests starves for longer than the frames take: the frames go on,
    // a millisecond apart, until the seconds are out too.
    static bool FramesUntil(const std::function<bool()>& condition, int limit = 600) {
        for (int frame = 0; frame < limit && !condition(); ++frame) {
            Frames(1);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
        return condition();
    }

    static void PressBackKey() {
        Engine::Input::InjectKeyDown(Engine::Key::Escape);
        Frames(1);
        Engine::Input::InjectKeyUp(Engine::Key::Escape);
    }

    // Frames covering at least `seconds` of the fixed frame delta.
    static int FramesFor(double seconds) { return static_cast<int>(seconds / TestSupport::kFrame) + 1; }

    TestSupport::TempDir folders{"brevant-framework"};
    TestSupport::TempDir preferences;
    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
};

}  // namespace FrameworkTests
