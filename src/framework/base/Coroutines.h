#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"

namespace Brevant::Core::Utility {

// Waits for routines. Each returns a routine for the caller to start on a component of its choice, so
// the wait ends with that component.
class Coroutines {
public:
    using Func = std::function<void()>;
    using Predicate = std::function<bool()>;

    // `second` seconds of scaled game time (one frame for 0 or less), then func.
    static Engine::Routine WaitSecond(Func func, float second);
    // func `count` frames after the start; at once for 0 or less.
    static Engine::Routine WaitFrame(Func func, int count);
    // onFinish the first time pred holds, checked at the start and then once per frame.
    static Engine::Routine Wait(Predicate pred, Func onFinish);
    // Like Wait, over the game time elapsed since the start; once more than waitLimit seconds have passed
    // without pred holding, the routine ends without onFinish.
    static Engine::Routine WaitWithLimitTime(float waitLimit, Predicate pred, Func onFinish);
    // Stops the routine on its host; an empty handle does nothing.
    static void TryStop(Engine::Component* updater, const Engine::RoutineHandle& routine);

    class Run {
    public:
        static Engine::RoutineHandle WaitSecond(Engine::Component* updater, float second, Func func);
        static Engine::RoutineHandle WaitSecond(Engine::Component* updater, Func func, float second);
    };
};

}  // namespace Brevant::Core::Utility
