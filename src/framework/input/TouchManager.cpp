/*
 * Reads touches and the Escape key and keeps one debounce on the singleton. Began, BeganBackKey
 * and SetIsTouchFlag(true) open it, but only BeganBackKey is refused while it runs. Enable and
 * Disable act apart from it, on the touch checks of the current scene.
 */
#include "framework/input/TouchManager.h"

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "framework/navigation/SceneSwitch.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Core::Manager {
namespace {

bool firstTouchIn(Engine::TouchPhase phase) {
    return Engine::Input::TouchCount() > 0 && Engine::Input::GetTouch(0).phase == phase;
}

}  // namespace

void TouchManager::Startup() {
    Engine::Input::SetMultiTouchEnabled(false);
}

bool TouchManager::BeganBackKey() {
    Engine::Ref<TouchManager> self = Instance();
    // A press during the debounce is dropped, not kept for later. One taken at 10.0 sets
    // lastTouchTime to 10.5, so a press at 10.3 is ignored and one at 10.5 is taken.
    if (!self || self->debounceRuns() || !Engine::Input::KeyWentDown(Engine::Key::Escape)) {
        return false;
    }
    self->openDebounce();
    return true;
}

bool TouchManager::Began() {
    if (!firstTouchIn(Engine::TouchPhase::Began)) {
        return false;
    }
    // The touch is reported even when there is no singleton to hold the debounce.
    if (Engine::Ref<TouchManager> self = Instance()) {
        self->openDebounce();
    }
    return true;
}

bool TouchManager::Ended() {
    return firstTouchIn(Engine::TouchPhase::Ended);
}

bool TouchManager::isTouchFlag() {
    Engine::Ref<TouchManager> self = Instance();
    return self && self->debounceRuns();
}

void TouchManager::SetIsTouchFlag(bool value) {
    Engine::Ref<TouchManager> self = Instance();
    if (value && self) {
        // Opening it while it already runs restarts the full interval from now.
        self->openDebounce();
    }
}

void TouchManager::SetEnableInvoke(bool enable) {
    if (Engine::Ref<TouchManager> self = Instance()) {
        self->enableBackKey = enable;
    }
}

bool TouchManager::IsEnableInvoke() {
    Engine::Ref<TouchManager> self = Instance();
    return self && self->enableBackKey;
}

void TouchManager::Enable() {
    setTouchChecks(true);
}

void TouchManager::Disable() {
    setTouchChecks(false);
}

float TouchManager::now() {
    return static_cast<float>(Engine::Time::RealtimeSinceStartup());
}

void TouchManager::setTouchChecks(bool enable) {
    Engine::SceneObject* scene = Scene::SceneSwitch::GetCurrentSceneObject();
    if (!scene) {
        return;
    }
    for (UI::UITouchCheck* check : scene->GetComponentsInChildren<UI::UITouchCheck>()) {
        check->IsEnable = enable;
    }
}

}  // namespace Brevant::Core::Manager
