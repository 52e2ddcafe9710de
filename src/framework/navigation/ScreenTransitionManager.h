#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/BaseSingletonComponent.h"
#include "framework/navigation/PageSwitch.h"
#include "framework/navigation/SceneArgs.h"
#include "framework/navigation/SceneSwitch.h"

namespace Engine {
class SceneObject;
}

namespace Brevant::Core::Manager {

// The one entry for every screen change: the scene to show, the page to open in it and the arguments
// for its controller. A change asked for while another runs is refused before it writes anything, so the
// running one keeps its page and arguments.
class ScreenTransitionManager : public BaseSingletonComponent<ScreenTransitionManager> {
public:
    using SceneLevel = Scene::SceneSwitch::SceneLevel;
    using Callback = std::function<void()>;

    Scene::SceneSwitch::SceneLevel CurrentLevel() const;
    Scene::SceneSwitch::SceneLevel PreviousLevel() const;
    // The arguments waiting for the next scene's controller, handed out once.
    std::shared_ptr<Scene::SceneArgs> SceneArgs();
    // The same arguments, left waiting.
    const std::shared_ptr<Scene::SceneArgs>& PendingSceneArgs() const { return sceneArgs; }

    // Switches to the level's scene at `page`; onEnd runs once its controller has announced itself, and
    // then the curtain opens.
    static void SwitchStart(SceneLevel scene, int32_t page, Callback onEnd,
                            std::shared_ptr<Scene::SceneArgs> args = nullptr);
    static void SwitchStart(SceneLevel scene, int32_t page, std::shared_ptr<Scene::SceneArgs> args = nullptr);
    // Animated: the curtain closes first and the switch starts once it is closed.
    static void SwitchStart(SceneLevel scene, int32_t page, bool isAnimated,
                            std::shared_ptr<Scene::SceneArgs> args = nullptr);
    // Shows another page of the current scene.
    static void SwitchStart(int32_t page);

    // Every scene controller announces itself here when it is created.
    static void NoticeSceneAwake(Scene::ISceneCtrl* scene);
    static Engine::SceneObject* GetSelectPage();
    // Page 0 of Home, without arguments and without touching the curtain.
    static void ReturnHomeScene();
    static void ReturnTitleScene();
    // From the request (the curtain's closing included) until the new controller has announced itself.
    static bool IsSwitching();

    // The page to open in the next scene, or the page last opened by SwitchStart(page).
    int32_t Page = 0;

protected:
    void init() override;
    void OnDestroy() override;

private:
    bool isSwitching() const;
    void beginSwitch(SceneLevel scene, int32_t page, Callback onEnd, std::shared_ptr<Scene::SceneArgs> args);

    std::shared_ptr<Scene::PageSwitch> pageSwitcher;
    std::shared_ptr<Scene::SceneSwitch> sceneSwitcher;
    std::shared_ptr<Scene::SceneArgs> sceneArgs;
    // An animated switch waits for the curtain before its scene switch starts.
    bool waitingForCurtain = false;
};

}  // namespace Brevant::Core::Manager
