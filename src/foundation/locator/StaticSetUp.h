#pragma once

#include "foundation/locator/SingletonRegistry.h"

namespace Solvane::Common {

// The one-time set-up of a class, run before the class is first used (Owner names the class). Like a
// singleton it is forgotten between two test worlds, so each world runs it again. Main thread.
template <class Owner>
class StaticSetUp {
public:
    // Runs setUp unless it already ran in this world.
    template <class SetUp>
    static void Ensure(SetUp&& setUp) {
        State& s = state();
        if (!s.done) {
            s.done = true;
            setUp();
        }
    }

private:
    struct State {
        bool done = false;
        State() {
            SingletonRegistry::Track([this] { done = false; });
        }
    };

    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace Solvane::Common
