#pragma once

namespace Solvane::GameLib {

// The payment and account service's start-up, once per run: it is initialised with the app's identity
// from the bound IGameLibLoginConfig, and a device account it already has becomes the session's uuid.
class Initializer {
public:
    // Does nothing once it has succeeded. What the service or a missing configuration throws passes on,
    // and the next call tries again.
    static void Initialize();
};

}  // namespace Solvane::GameLib
