/*
 * Builds waits as coroutines that yield until a time, a frame count or a condition is reached and
 * then make the callback through SafeCall. Nothing is started here except by Run, which puts the
 * WaitSecond routine on the given component.
 */
#include "framework/base/Coroutines.h"

#include "engine/loop/Time.h"
#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"

namespace Brevant::Core::Utility {

using Extensions::ActionExtension;

Engine::Routine Coroutines::WaitSecond(Func func, float second) {
    if (second <= 0.0f) {
        // One frame still passes, so func does not run inside the call that starts the routine.
        co_yield nullptr;
    } else {
        co_yield Engine::WaitForSeconds{second};
    }
    ActionExtension::SafeCall(func);
}

Engine::Routine Coroutines::WaitFrame(Func func, int count) {
    for (int frame = 0; frame < count; ++frame) {
        co_yield nullptr;
    }
    ActionExtension::SafeCall(func);
}

Engine::Routine Coroutines::Wait(Predicate pred, Func onFinish) {
    Debug::Assert(static_cast<bool>(pred), "Wait needs a condition");
    while (!pred()) {
        co_yield nullptr;
    }
    ActionExtension::SafeCall(onFinish);
}

Engine::Routine Coroutines::WaitWithLimitTime(float waitLimit, Predicate pred, Func onFinish) {
    Debug::Assert(static_cast<bool>(pred), "WaitWithLimitTime needs a condition");
    float elapsed = 0.0f;
    while (!pred()) {
        co_yield nullptr;
        elapsed += Engine::Time::DeltaTime();
        // The limit is tested before pred is asked again. With waitLimit 1.0 and frames of 0.4 s,
        // elapsed goes 0.4, 0.8, 1.2, and the third frame ends the wait even if pred would hold by
        // then.
        if (elapsed > waitLimit) {
            co_return;
        }
    }
    ActionExtension::SafeCall(onFinish);
}

void Coroutines::TryStop(Engine::Component* updater, const Engine::RoutineHandle& routine) {
    if (routine && updater) {
        updater->StopRoutine(routine);
    }
}

Engine::RoutineHandle Coroutines::Run::WaitSecond(Engine::Component* updater, float second, Func func) {
    return updater->StartRoutine(Coroutines::WaitSecond(std::move(func), second));
}

Engine::RoutineHandle Coroutines::Run::WaitSecond(Engine::Component* updater, Func func, float second) {
    return WaitSecond(updater, second, std::move(func));
}

}  // namespace Brevant::Core::Utility
