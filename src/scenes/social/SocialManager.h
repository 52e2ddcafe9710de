#pragma once

#include <functional>

#include "framework/base/BaseSingletonComponent.h"

namespace Brevant::Scenes::Social {

// The platform game service's sign-in, made on the root object by the start-up; its work starts on its
// own first frame. Whether the player was signed in is kept on the device, so that a later start can
// sign in again without asking.
class SocialManager : public Core::Manager::BaseSingletonComponent<SocialManager> {
public:
    using Action = std::function<void()>;
    // The preference that holds 1 while the player last left the service signed in.
    static constexpr const char* SignedInKey = "social-signed-in";

    bool IsSignedIn() const;
    // Signed in before, not now, and no sign-in running.
    bool EnableSilentSignIn() const;
    // Reports the outcome of a sign-in; nothing at all, neither callback, while one is running.
    void SignIn(Action OnSuccess, Action OnFailed);

private:
    bool signingIn = false;
};

}  // namespace Brevant::Scenes::Social
