/*
 * Signs the player in to the platform's game service and remembers a success in the preferences.
 * SignIn sets the running flag, and the service's answer clears it, stores the mark and calls one
 * of the two callbacks; EnableSilentSignIn reads both the mark and the flag.
 */
#include "scenes/social/SocialManager.h"

#include <utility>

#include "engine/device/Preferences.h"
#include "foundation/extensions/ActionExtension.h"
#include "platform/gameservice/GameService.h"

namespace Brevant::Scenes::Social {

bool SocialManager::IsSignedIn() const {
    return Platform::GameService::Get().IsAuthenticated();
}

bool SocialManager::EnableSilentSignIn() const {
    return Engine::Preferences::GetInt(SignedInKey, 0) == 1 && !IsSignedIn() && !signingIn;
}

void SocialManager::SignIn(Action OnSuccess, Action OnFailed) {
    if (signingIn) {
        return;
    }
    // Set before the call, so that an answer given at once clears it afterwards and not too early.
    signingIn = true;
    Platform::GameService::Get().Authenticate(
        false, [self = Engine::Ref<SocialManager>(this), OnSuccess = std::move(OnSuccess),
                OnFailed = std::move(OnFailed)](bool success) {
            // Only the flag needs the manager; the mark and the callbacks are handled even if it
            // has gone.
            if (self) {
                self->signingIn = false;
            }
            if (success) {
                // A failure leaves an earlier mark as it was.
                Engine::Preferences::SetInt(SignedInKey, 1);
                Engine::Preferences::Save();
            }
            Extensions::ActionExtension::SafeCall(success ? OnSuccess : OnFailed);
        });
}

}  // namespace Brevant::Scenes::Social
