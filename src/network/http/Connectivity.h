#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"

namespace Solvane::Http::Util {

// Whether the internet can really be reached: a ping of a well-known public DNS resolver answered
// within two seconds. The platform's report of no network answers at once.
class Connectivity {
public:
    enum class Status { NotAvailable = 0, Available = 1 };
    using ResultCallback = std::function<void(Status)>;

    static constexpr float Timeout = 2.0f;  // seconds
    // The resolver's IPv4 address, the setting "connectivity.ping_address".
    static std::string PingAddress();

    // Starts one check on the main thread (handed over when called from another thread) and calls
    // back there, exactly once.
    void Check(ResultCallback resultCallback) const;

private:
    static Engine::Routine check(ResultCallback resultCallback);
};

}  // namespace Solvane::Http::Util
