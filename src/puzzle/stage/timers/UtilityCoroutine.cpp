/*
 * Builds a routine that waits and then calls an action, and starts or stops it on a host
 * component.
 */
#include "puzzle/stage/timers/UtilityCoroutine.h"

#include <utility>

#include "engine/routine/WaitInstructions.h"
#include "engine/scene/Component.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::Puzzle {

Engine::Routine UtilityCoroutine::WaitFunc(std::function<void()> func, float second) {
    // Zero or less still yields once, so the action does not run inside the routine's first step.
    if (second <= 0.0f) {
        co_yield nullptr;
    } else {
        co_yield Engine::WaitForSeconds{second};
    }
    Extensions::ActionExtension::SafeCall(func);
}

void UtilityCoroutine::TryStop(Engine::Component& updater, const Engine::RoutineHandle& handle) {
    // An empty handle never reaches the component.
    if (handle) {
        updater.StopRoutine(handle);
    }
}

Engine::RoutineHandle UtilityCoroutine::Run::WaitFunc(Engine::Component& updater, std::function<void()> func,
                                                      float second) {
    // The action is moved into the routine's own by-value parameter, so it outlives this call.
    return updater.StartRoutine(UtilityCoroutine::WaitFunc(std::move(func), second));
}

Engine::RoutineHandle UtilityCoroutine::Run::WaitFunc(Engine::Component& updater, float second,
                                                      std::function<void()> func) {
    // Same start with the arguments swapped, for callers that write the action last.
    return WaitFunc(updater, std::move(func), second);
}

}  // namespace Brevant::Scenes::Puzzle
