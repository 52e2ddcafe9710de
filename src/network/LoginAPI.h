#pragma once

#include "foundation/Signal.h"

namespace Solvane::Login {

// The client library's login event: fired after every successful login to the game server, for the
// parts that follow the account (the crash reporter). Main thread.
class LoginAPI {
public:
    static Signals::Signal<>& OnLoggedIn();
    static void OnLoggedInAction();
};

}  // namespace Solvane::Login
