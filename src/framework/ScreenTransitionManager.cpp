/*
 * Carries out scene and page switches by driving one scene switcher and one page switcher. The
 * static entry points find the instance, and scene changes then go through beginSwitch, which
 * records the page and the arguments before it starts the scene switcher. The new scene collects
 * those arguments once through SceneArgs. A scene switch asked for while another is running, or
 * while the curtain is still closing, is refused rather than queued.
 */
#include "framework/navigation/ScreenTransitionManager.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Core::Manager {
namespace {

using Extensions::ActionExtension;

// The instance, or none with an error: a switch before the application's root exists is a fault of
// the start-up.
Engine::Ref<ScreenTransitionManager> requireInstance() {
    Engine::Ref<ScreenTransitionManager> instance = ScreenTransitionManager::Instance();
    if (!instance) {
        Debug::LogError("[ScreenTransitionManager] ApplicationManager がまだありません");
    }
    return instance;
}

}  // namespace

// Both switchers exist from here until OnDestroy; the level getters and isSwitching use them
// without a null check.
void ScreenTransitionManager::init() {
    pageSwitcher = std::make_shared<Scene::PageSwitch>();
    sceneSwitcher = std::make_shared<Scene::SceneSwitch>();
}

void ScreenTransitionManager::OnDestroy() {
    if (sceneSwitcher) {
        sceneSwitcher->Destroy();
    }
    if (pageSwitcher) {
        pageSwitcher->Destroy();
    }
    sceneSwitcher.reset();
    pageSwitcher.reset();
}

Scene::SceneSwitch::SceneLevel ScreenTransitionManager::CurrentLevel() const {
    return sceneSwitcher->CurrentLevel;
}

Scene::SceneSwitch::SceneLevel ScreenTransitionManager::PreviousLevel() const {
    return sceneSwitcher->PreviousLevel;
}

// Hands the arguments over and empties the slot, so a second call returns null until another
// switch stores new ones.
std::shared_ptr<Scene::SceneArgs> ScreenTransitionManager::SceneArgs() {
    return std::exchange(sceneArgs, nullptr);
}

void ScreenTransitionManager::SwitchStart(SceneLevel scene, int32_t page, Callback onEnd,
                                          std::shared_ptr<Scene::SceneArgs> args) {
    if (Engine::Ref<ScreenTransitionManager> self = requireInstance()) {
        self->beginSwitch(scene, page, std::move(onEnd), std::move(args));
    }
}

void ScreenTransitionManager::SwitchStart(SceneLevel scene, int32_t page,
                                          std::shared_ptr<Scene::SceneArgs> args) {
    SwitchStart(scene, page, Callback(), std::move(args));
}

// The animated form waits for the curtain before it begins; the plain form begins at once.
void ScreenTransitionManager::SwitchStart(SceneLevel scene, int32_t page, bool isAnimated,
                                          std::shared_ptr<Scene::SceneArgs> args) {
    if (!isAnimated) {
        SwitchStart(scene, page, Callback(), std::move(args));
        return;
    }
    Engine::Ref<ScreenTransitionManager> self = requireInstance();
    if (!self) {
        return;
    }
    if (self->isSwitching()) {
        Scene::SceneSwitch::RefuseWhileSwitching(nullptr);
        return;
    }
    // Set before the curtain is asked for, so that a callback run at once still finds the flag to
    // clear. Until then it makes isSwitching true, though the scene switcher has not started.
    self->waitingForCurtain = true;
    UI::SceneChange::SetEnable(true, [self, scene, page, args = std::move(args)] {
        // The manager may be destroyed while the curtain closes.
        if (!self) {
            return;
        }
        // Must be cleared before beginSwitch, which would otherwise take this very request for a
        // running switch and refuse it.
        self->waitingForCurtain = false;
        self->beginSwitch(scene, page, Callback(), args);
    });
}

// Changes the page within the current scene; the scene switcher takes no part.
void ScreenTransitionManager::SwitchStart(int32_t page) {
    Engine::Ref<ScreenTransitionManager> self = requireInstance();
    if (!self) {
        return;
    }
    self->pageSwitcher->SwichStart();
    self->Page = page;
    self->pageSwitcher->Switch(page);
}

// Uses Instance rather than requireInstance, so a scene that wakes without a manager is passed
// over with no error logged.
void ScreenTransitionManager::NoticeSceneAwake(Scene::ISceneCtrl* scene) {
    Engine::Ref<ScreenTransitionManager> self = Instance();
    if (self && self->sceneSwitcher) {
        self->sceneSwitcher->NoticeSceneAwake(scene);
    }
}

Engine::SceneObject* ScreenTransitionManager::GetSelectPage() {
    Engine::Ref<ScreenTransitionManager> self = Instance();
    return self ? self->pageSwitcher->SelectPage.Get() : nullptr;
}

void ScreenTransitionManager::ReturnHomeScene() {
    Engine::Ref<ScreenTransitionManager> self = requireInstance();
    if (!self) {
        return;
    }
    if (self->isSwitching()) {
        Scene::SceneSwitch::RefuseWhileSwitching(nullptr);
        return;
    }
    self->Page = 0;
    self->pageSwitcher->SwichStart();
    self->sceneSwitcher->SwitchScene(SceneLevel::Home);
}

// The empty Callback selects the overload without animation, and the null arguments replace any
// that were not collected.
void ScreenTransitionManager::ReturnTitleScene() {
    SwitchStart(SceneLevel::Title, 0, Callback(), nullptr);
}

bool ScreenTransitionManager::IsSwitching() {
    Engine::Ref<ScreenTransitionManager> self = Instance();
    return self && self->isSwitching();
}

bool ScreenTransitionManager::isSwitching() const {
    return waitingForCurtain || sceneSwitcher->IsSwitching();
}

void ScreenTransitionManager::beginSwitch(SceneLevel scene, int32_t page, Callback onEnd,
                                          std::shared_ptr<Scene::SceneArgs> args) {
    // Checked before anything is stored, so a refused request leaves Page and the waiting
    // arguments of the running switch as they were.
    if (isSwitching()) {
        Scene::SceneSwitch::RefuseWhileSwitching(nullptr);
        return;
    }
    Page = page;
    pageSwitcher->SwichStart();
    // Stored before the scene switcher starts, so the arguments are in place when the new scene
    // asks for them.
    sceneArgs = std::move(args);
    // The caller's callback runs before the fade is requested, so what it sets up comes first. The
    // fade is requested for switches without animation too.
    sceneSwitcher->SwitchScene(scene, [onEnd = std::move(onEnd)] {
        ActionExtension::SafeCall(onEnd);
        UI::SceneChange::Fade(false, nullptr);
    });
}

}  // namespace Brevant::Core::Manager
