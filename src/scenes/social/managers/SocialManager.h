#pragma once

#include <functional>

#include "framework/base/BaseSingletonComponent.h"

namespace Brevant::Scenes::Social {

// The platform game service's sign-in, made on the root object by the start-up; its work starts on its
// own first frame. Whether the player left the service signed in is kept on the device, so that a later
// start can sign in again without asking.
class SocialManager : public Core::Manager::BaseSingletonComponent<SocialManager> {
public:
    // The preference that holds 1 while the player last left the service signed in.
    static constexpr const char* SignedInKey = "social-signed-in";

    static bool IsSignedIn();
    // Neither signed in nor signing in.
    static bool EnableSignIn();
    // Signed in on an earlier start, not now, and not signing in.
    static bool EnableSilentSignIn();
    // The interactive sign-in; exactly one of the two runs when the service answers.
    static void SignIn(std::function<void()> onSuccess, std::function<void()> onFailure);
    static void SignOut();

private:
    bool signingIn = false;
};

}  // namespace Brevant::Scenes::Social
