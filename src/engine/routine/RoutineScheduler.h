#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace Engine {

class Component;

// One started routine: its host, the stack of nested routines it is inside, and what it waits for.
class RoutineRun {
public:
    enum class Wait { NextFrame, ScaledTime, RealTime, Until, While, EndOfFrame, Instruction, Run };

    bool running = true;
    bool inStep = false;
    bool hasHost = false;
    Ref<Component> host;
    std::vector<Enumerator> stack;
    Wait wait = Wait::NextFrame;
    double until = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<IYieldInstruction> instruction;
    std::shared_ptr<RoutineRun> awaited;
    int64_t lastStepFrame = 0;
};

// Runs every started routine. A routine's first step runs inside Start; later steps run once per frame
// after the per-frame steps (or at the end of the frame for WaitForEndOfFrame), when its wait is over.
// A routine stops when its host is destroyed or the host's object goes inactive in the hierarchy (a
// host that is only disabled keeps its routines); one started on a host whose object is inactive is
// refused with a logged error and an empty handle.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component* host, Enumerator routine);
    static void Stop(const std::shared_ptr<RoutineRun>& run);
    static void StopAllFor(const Component* host);
    static void StopAll();
    // Called by the world when objects went inactive.
    static void StopWhereInactive();

    // Called by the loop.
    static void RunPass();
    static void RunEndOfFramePass();
    static size_t RunningCount();
};

}  // namespace Engine
