#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/base/BaseSingletonComponent.h"

namespace Brevant::Core::Manager {

// The game's global host of routines. It lives on the persistent root object, so what runs here
// outlives the screen that started it. Without a root the calls throw Engine::MissingReferenceError.
class CoroutineManager : public BaseSingletonComponent<CoroutineManager> {
public:
    // Starts the routine (its first step at once) and returns its handle.
    static Engine::RoutineHandle Coroutine(Engine::Enumerator func);
    // Stops the run that was started with this very routine; others are left alone.
    static void CoroutineStop(const Engine::Enumerator& func);
    // Calls func (when set) once, after `sec` seconds of scaled game time.
    static Engine::RoutineHandle Invoke(float sec, std::function<void()> func);

private:
    static Engine::Routine invokeAfter(float sec, std::function<void()> func);

    // What was started here, so that a routine can be stopped by itself; finished runs are dropped.
    std::vector<std::pair<Engine::Enumerator, Engine::RoutineHandle>> started;
};

}  // namespace Brevant::Core::Manager
