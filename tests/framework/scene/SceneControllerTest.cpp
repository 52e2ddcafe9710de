/*
 * Follows scene controllers through their life: init, back key polling, the scene camera, the
 * asset set and the debug menu. Two small controllers are registered as the scenes behind
 * Level::Option and Level::Profile and are reached by ordinary switches. ModelessController counts
 * in static members, so the counts can be read after the object has gone, and SetUp() sets them
 * back to zero. Templates that a test registers are removed in TearDown(), which runs even when an
 * assertion ends the test early.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/FrameworkFixture.h"

namespace FrameworkTests {
namespace {

// A controller that makes no model in init, as many screens' controllers do.
class ModelessController
    : public Brevant::Core::Scene::SceneBaseController<Brevant::Core::Scene::SceneBase,
                                                       Brevant::Core::Scene::SceneBaseView> {
public:
    static inline int inits = 0;
    static inline int backKeys = 0;

protected:
    // Leaves the model unset, which is what later makes the controller switch itself off.
    void init(int /*pageIndex*/, std::shared_ptr<Brevant::Core::Scene::SceneArgs> /*args*/) override {
        ++inits;
    }
    void onBackKey() override { ++backKeys; }
};

// A controller that draws its scene with a camera of its own, made in init.
class FilmingController
    : public Brevant::Core::Scene::SceneBaseController<Brevant::Core::Scene::SceneBase,
                                                       Brevant::Core::Scene::SceneBaseView> {
protected:
    void init(int /*pageIndex*/, std::shared_ptr<Brevant::Core::Scene::SceneArgs> /*args*/) override {
        // sceneCamera is inherited, and SceneCamera() reports it. The camera therefore exists only
        // from init on, not from the moment the scene is loaded.
        sceneCamera = Engine::SceneObject::Create("SceneCamera")->AddComponent<Engine::Camera>();
    }
};

class SceneControllerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        ModelessController::inits = 0;
        ModelessController::backKeys = 0;
        // The builder runs when the scene is loaded, so each visit gets a new controller.
        Engine::SceneManager::Register("SceneOption", [] {
            Engine::SceneObject::Create("OptionController")->AddComponent<ModelessController>();
        });
        Engine::SceneManager::Register("SceneProfile", [] {
            Engine::SceneObject::Create("ProfileController")->AddComponent<FilmingController>();
        });
    }
    void TearDown() override {
        // Both names are removed after every test, including those that registered neither. The
        // base fixture is taken down last, mirroring SetUp().
        Engine::Resources::Unregister("Prefabs/Common/DebugMenu");
        Engine::Resources::Unregister("SceneAssets/SceneBoot");
        FrameworkFixture::TearDown();
    }
};

TEST_F(SceneControllerTest, ControllerWithoutModelStopsPollingTheBackKeyAfterItsFirstFrame) {
    Boot();
    ScreenTransitionManager::SwitchStart(Level::Option, 0);
    ASSERT_TRUE(FramesUntil(
        [] { return !ScreenTransitionManager::IsSwitching() && ModelessController::inits == 1; }));
    // Two more frames let the controller's first update run, in which it finds no model and
    // disables itself.
    Frames(2);
    auto* controller = Engine::SceneObject::FindComponentOfType<ModelessController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->Enabled());
    PressBackKey();
    // A disabled controller gets no update, so the key press does not reach onBackKey().
    EXPECT_EQ(ModelessController::backKeys, 0);
}

TEST_F(SceneControllerTest, TheSceneCameraIsTheOneTheSceneNamedWhileItLasts) {
    using Brevant::Core::Scene::ISceneCtrl;
    Boot();
    ScreenTransitionManager::SwitchStart(Level::Option, 0);
    ASSERT_TRUE(FramesUntil(
        [] { return !ScreenTransitionManager::IsSwitching() && ModelessController::inits == 1; }));
    ASSERT_NE(ISceneCtrl::FindInLoadedScenes(), nullptr);
    EXPECT_EQ(ISceneCtrl::FindInLoadedScenes()->SceneCamera(), nullptr) << "a scene that names none has none";

    ScreenTransitionManager::SwitchStart(Level::Profile, 0);
    // FilmingController counts no inits, so the active scene's name shows that the switch has
    // arrived.
    ASSERT_TRUE(FramesUntil([] {
        return !ScreenTransitionManager::IsSwitching() &&
               Engine::SceneManager::ActiveSceneName() == "SceneProfile";
    }));
    // Waited for separately, because the camera is made in init and the switch may end before
    // that.
    ASSERT_TRUE(FramesUntil([] { return ISceneCtrl::FindInLoadedScenes()->SceneCamera() != nullptr; }));
    Engine::Camera* camera = ISceneCtrl::FindInLoadedScenes()->SceneCamera();
    EXPECT_EQ(camera->GetSceneObject()->Name(), "SceneCamera");
    EXPECT_EQ(Engine::Camera::Main(), camera) << "the scene's one camera draws it";

    Engine::Destroy(camera->GetSceneObject());
    // After one frame the destroyed camera must read as null rather than as a pointer to an object
    // that has gone.
    Frames(1);
    EXPECT_EQ(ISceneCtrl::FindInLoadedScenes()->SceneCamera(), nullptr) << "a camera that went is no camera";
}

TEST_F(SceneControllerTest, ControllerThatGoesBeforeItsAssetSetArrivesIsNeverInitialised) {
    Engine::Resources::RegisterTemplate("SceneAssets/SceneBoot", [](Engine::SceneObject&) {});
    Boot();
    // Made and destroyed within one frame: its set finishes loading on the next one.
    bool made = false;
    // Run from a hook so that creation and destruction both fall inside one frame; the flag keeps
    // the hook from making a second object.
    Engine::Loop::HookId hook = Engine::Loop::AddHook(Engine::FramePhase::EarlyUpdate, [&made] {
        if (!made) {
            made = true;
            Engine::SceneObject* object = Engine::SceneObject::Create("ShortLived");
            object->AddComponent<ModelessController>();
            Engine::Destroy(object);
        }
    });
    Frames(1);
    // The hook refers to a local variable, so it is removed before the test returns.
    Engine::Loop::RemoveHook(hook);
    // Leaves time for the late set to arrive and for a mistaken init to follow. The boot scene's
    // controller is of another type, so it does not add to the count.
    Frames(3);
    EXPECT_EQ(ModelessController::inits, 0);
    int sets = 0;
    for (Engine::SceneObject* candidate : Engine::SceneObject::AllLoaded()) {
        // The short-lived controller was made in the boot scene and asks for the same set. An
        // orphaned copy would carry the same name and bring the count to 2.
        sets += candidate->Name() == "SceneBoot" ? 1 : 0;
    }
    EXPECT_EQ(sets, 1) << "only the boot controller's own set is left";
}

TEST_F(SceneControllerTest, DebugMenuOpensUnlessHiddenAndGoesWithTheController) {
    Engine::Resources::RegisterTemplate("Prefabs/Common/DebugMenu", [](Engine::SceneObject&) {});
    Boot();
    auto* boot = Engine::SceneObject::FindComponentOfType<RecordingController>();
    // IsHide() returns a reference to one shared setting, which is why it can be assigned. It
    // stays as it was last set, here false.
    Brevant::Support::DebugMenuManager::IsHide() = true;
    boot->OpenDebugWindow();
    EXPECT_FALSE(boot->debugMenu);

    Brevant::Support::DebugMenuManager::IsHide() = false;
    boot->DebugInitialize();
    ASSERT_TRUE(boot->debugMenu);
    // The reference is copied because the boot controller goes with its scene and must not be used
    // after the switch. The copy then reads false, which shows that the menu went too.
    Engine::Ref<Engine::SceneObject> menu = boot->debugMenu;
    EXPECT_EQ(menu->Name(), "DebugMenu");

    ScreenTransitionManager::SwitchStart(Level::Home, 0);
    ASSERT_TRUE(FramesUntil([] { return !ScreenTransitionManager::IsSwitching(); }));
    EXPECT_FALSE(menu);
}

}  // namespace
}  // namespace FrameworkTests
