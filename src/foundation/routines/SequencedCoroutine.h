#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace Solvane::Common {

class SolvaneCoroutine;

// Routines started one per frame, first in, first out, by the routine runner's frame step. A started
// routine is not waited for: the next one may start at the next frame while the previous still runs.
class SequencedCoroutine {
public:
    // Any thread. A none routine is dropped with its callback when its turn comes.
    static void Enqueue(Engine::Enumerator routine, std::function<void()> onFinish);

private:
    friend class SolvaneCoroutine;
    // Starts the oldest queued routine, if any.
    static void step();
};

}  // namespace Solvane::Common
