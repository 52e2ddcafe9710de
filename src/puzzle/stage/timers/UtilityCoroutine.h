#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace Engine {
class Component;
}

namespace Brevant::Scenes::Puzzle {

// Runs an action once after a wait, as a routine on a host component; stopping the routine first
// drops the call.
class UtilityCoroutine {
public:
    // Not started: waits `second` seconds of scaled game time (one frame when 0 or less), then calls.
    static Engine::Routine WaitFunc(std::function<void()> func, float second);
    // An empty handle does nothing.
    static void TryStop(Engine::Component& updater, const Engine::RoutineHandle& handle);

    class Run {
    public:
        static Engine::RoutineHandle WaitFunc(Engine::Component& updater, std::function<void()> func,
                                              float second);
        static Engine::RoutineHandle WaitFunc(Engine::Component& updater, float second,
                                              std::function<void()> func);
    };
};

}  // namespace Brevant::Scenes::Puzzle
