#pragma once

namespace Solvane::Http::Util {

// The platform's own view of the network, which knows only whether an interface is up.
class Reachability {
public:
    // True unless the platform reports the network as not reachable.
    static bool Reachable();
};

}  // namespace Solvane::Http::Util
