#pragma once

namespace Engine {

// The device's vibration motor. This machine has none, so a pulse is only counted, in the current
// session, where tests read it.
class Vibration {
public:
    static void Pulse();
    static int PulseCount();
};

}  // namespace Engine
