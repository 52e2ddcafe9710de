#include "scenes/social/SocialManager.h"

#include <utility>

#include "platform/gameservice/GameService.h"

namespace Brevant::Scenes::Social {

bool SocialManager::IsSignedIn() {
    return Platform::GameService::Get().IsAuthenticated();
}

bool SocialManager::EnableSignIn() {
    const Engine::Ref<SocialManager> self = Instance();
    return !IsSignedIn() && !(self && self->signingIn);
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
            const std::function<void()>& answer = success ? onSuccess : onFailure;
            if (answer) {
                answer();
            }
        });
}

void SocialManager::SignOut() {
    Platform::GameService::Get().SignOut();
}

}  // namespace Brevant::Scenes::Social
