#pragma once

#include <functional>

#include "framework/base/BaseSingletonComponent.h"

namespace Brevant::Scenes::Social {

// The platform game service's sign-in, made on the root object by the start-up; its work starts on its
// own first frame.
class SocialManager : public Core::Manager::BaseSingletonComponent<SocialManager> {
public:
    static bool IsSignedIn();
    // Neither signed in nor signing in.
    static bool EnableSignIn();
    // The interactive sign-in; exactly one of the two runs when the service answers.
    static void SignIn(std::function<void()> onSuccess, std::function<void()> onFailure);
    static void SignOut();

private:
    bool signingIn = false;
};

}  // namespace Brevant::Scenes::Social
