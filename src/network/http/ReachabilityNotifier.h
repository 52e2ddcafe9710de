#pragma once

#include "engine/routine/Routine.h"
#include "foundation/signals/Signal.h"

namespace Solvane::Http::Util {

// Repeats connectivity checks, one at a time and back to back, until one finds the internet, and then
// raises OnReachable once. A transfer that found no network waits for this signal.
class ReachabilityNotifier {
public:
    static Signals::Signal<>& OnReachable();
    // Starts a series of checks unless one is running; any thread.
    static void ActivateOnce();
    // Ends the running series at its next step; a check under way may still raise OnReachable.
    static void Cancel();
    static bool IsActive();

private:
    static void start();
    static Engine::Routine poll();
};

}  // namespace Solvane::Http::Util
