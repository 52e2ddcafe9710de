#include "network/account/LoginAPI.h"

#include "foundation/locator/SingletonRegistry.h"

namespace Solvane::Login {
namespace {

// Listeners are forgotten between two test worlds, as the objects they belong to are.
struct LoginEvent {
    Signals::Signal<> signal;
    LoginEvent() {
        Common::SingletonRegistry::Track([this] { signal = Signals::Signal<>(); });
    }
};

}  // namespace

Signals::Signal<>& LoginAPI::OnLoggedIn() {
    static LoginEvent event;
    return event.signal;
}

void LoginAPI::OnLoggedInAction() {
    OnLoggedIn().Dispatch();
}

}  // namespace Solvane::Login
