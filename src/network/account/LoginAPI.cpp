#include "engine/core/Session.h"
#include "network/account/LoginAPI.h"


namespace Solvane::Login {
namespace {

// Listeners are forgotten between two test worlds, as the objects they belong to are.
struct LoginEvent {
    Signals::Signal<> signal;
};

}  // namespace

Signals::Signal<>& LoginAPI::OnLoggedIn() {
    return Engine::Session::Current().Get<LoginEvent>().signal;
}

void LoginAPI::OnLoggedInAction() {
    OnLoggedIn().Dispatch();
}

}  // namespace Solvane::Login
