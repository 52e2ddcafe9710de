#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "foundation/locator/SingletonComponent.h"

namespace Solvane::Http::Util {

// Keeps a connection warm by polling an address at a fixed interval, whatever the answer. It lives on
// the library's persistent root object, so the polling survives scene changes.
class ConnectivityKeeper : public Common::SingletonComponent<ConnectivityKeeper> {
public:
    // Starts polling the address; activating again with the same address does nothing, with another
    // one it polls that address from then on.
    static void Activate(std::string url);
    static void Deactivate();
    static bool IsActive();
    static int PollingIntervalSeconds();
    static void SetPollingIntervalSeconds(int seconds);
    // The next poll is one interval from now.
    static void ResetTimer();

private:
    static Engine::Routine pollLoop();
};

}  // namespace Solvane::Http::Util
