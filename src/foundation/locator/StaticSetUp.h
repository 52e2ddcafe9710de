#pragma once

#include "engine/core/Session.h"

namespace Solvane::Common {

// The one-time set-up of a class, run before the class is first used (Owner names the class). Like a
// singleton it belongs to the session, so each new session runs it again. Main thread.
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
    };

    static State& state() { return Engine::Session::Current().Get<State>(); }
};

}  // namespace Solvane::Common
