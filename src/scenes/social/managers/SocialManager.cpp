#include "scenes/social/managers/SocialManager.h"

#include <utility>

#include "engine/device/Preferences.h"
#include "platform/gameservice/GameService.h"

namespace Brevant::Scenes::Social {
namespace {

void storeSignedIn(bool signedIn) {
    Engine::Preferences::SetInt(SocialManager::SignedInKey, signedIn ? 1 : 0);
    Engine::Preferences::Save();
}

}  // namespace

bool SocialManager::IsSignedIn() {
    return Platform::GameService::Get().IsAuthenticated();
}

bool SocialManager::EnableSignIn() {
    const Engine::Ref<SocialManager> self = Instance();
    return !IsSignedIn() && !(self && self->signingIn);
}

bool SocialManager::EnableSilentSignIn() {
    return Engine::Preferences::GetInt(SignedInKey, 0) == 1 && EnableSignIn();
}

void SocialManager::SignIn(std::function<void()> onSuccess, std::function<void()> onFailure) {
    if (Engine::Ref<SocialManager> self = Instance()) {
        self->signingIn = true;
    }
    Platform::GameService::Get().Authenticate(
        false, [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](bool success) {
            if (Engine::Ref<SocialManager> self = Instance()) {
                self->signingIn = false;
            }
            if (success) {
                storeSignedIn(true);
            }
            const std::function<void()>& answer = success ? onSuccess : onFailure;
            if (answer) {
                answer();
            }
        });
}

void SocialManager::SignOut() {
    Platform::GameService::Get().SignOut();
    storeSignedIn(false);
}

}  // namespace Brevant::Scenes::Social
