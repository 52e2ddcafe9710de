/*
 * Starts routines on the singleton component and records each one that is still running beside its
 * handle, so that CoroutineStop can find a run by comparing routines. Invoke wraps a delayed call
 * in a routine and starts it the same way.
 */
#include "framework/base/CoroutineManager.h"

#include <algorithm>

#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Core::Manager {

Engine::RoutineHandle CoroutineManager::Coroutine(Engine::Enumerator func) {
    Engine::Ref<CoroutineManager> host = Instance();
    auto& started = host->started;
    std::erase_if(started, [](const auto& entry) { return !entry.second.IsRunning(); });
    // Passed as a copy, because func itself is stored below as the key for CoroutineStop. A
    // routine that already ended in its first step is not recorded.
    Engine::RoutineHandle handle = host->StartRoutine(func);
    if (handle.IsRunning()) {
        started.emplace_back(std::move(func), handle);
    }
    return handle;
}

void CoroutineManager::CoroutineStop(const Engine::Enumerator& func) {
    Engine::Ref<CoroutineManager> host = Instance();
    auto found = std::find_if(host->started.begin(), host->started.end(),
                              [&func](const auto& entry) { return entry.first == func; });
    if (found != host->started.end()) {
        host->StopRoutine(found->second);
        host->started.erase(found);
    }
}

Engine::RoutineHandle CoroutineManager::Invoke(float sec, std::function<void()> func) {
    return Coroutine(invokeAfter(sec, std::move(func)));
}

Engine::Routine CoroutineManager::invokeAfter(float sec, std::function<void()> func) {
    co_yield Engine::WaitForSeconds{sec};
    Extensions::ActionExtension::SafeCall(func);
}

}  // namespace Brevant::Core::Manager
