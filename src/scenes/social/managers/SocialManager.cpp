/*
 * Keeps the sign-in state on the singleton component and a signed-in flag on the device. SignIn
 * moves the state from Idle to Connecting, and the service's answer moves it on to Connect or,
 * through SignOut, back to Idle. Without the component the state reads as Idle and changes to it
 * are dropped, while the stored flag is still written.
 */
#include "scenes/social/managers/SocialManager.h"

#include <utility>

#include "foundation/bridges/social/SolvaneSocial.h"
#include "foundation/extensions/ActionExtension.h"
#include "platform/gameservice/GameService.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::Scenes::Social {
namespace {

using Extensions::ActionExtension;
using Solvane::Social::SolvaneSocial;

}  // namespace

SocialManager::ConnectState SocialManager::State() {
    const Engine::Ref<SocialManager> self = Instance();
    return self ? self->state : ConnectState::Idle;
}

bool SocialManager::IsSignedIn() {
    return Platform::GameService::Get().IsAuthenticated();
}

bool SocialManager::EnableSignIn() {
    return !IsSignedIn() && State() == ConnectState::Idle;
}

bool SocialManager::EnableSilentSignIn() {
    const auto stored = Core::Manager::KvsManager::Instance().SafeGetDataSync<GPSUser>();
    return stored.hasSignedIn && EnableSignIn();
}

void SocialManager::SignIn(std::function<void()> onSuccess, std::function<void()> onFailed) {
    if (State() != ConnectState::Idle) {
        return;
    }
    // Set before the service is asked, so a second SignIn made while the answer is out stops at
    // the test above.
    setState(ConnectState::Connecting);
    SolvaneSocial::Authenticate(
        [onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](bool success) {
            if (!success) {
                // SignOut runs before the callback, so onFailed finds the state Idle and may try
                // again. It also stores false, so EnableSilentSignIn refuses until a later sign-in
                // succeeds.
                SignOut();
                ActionExtension::SafeCall(onFailed);
                return;
            }
            setState(ConnectState::Connect);
            storeSignedIn(true);
            ActionExtension::SafeCall(onSuccess);
        });
}

void SocialManager::SignOut() {
    SolvaneSocial::SignOut();
    setState(ConnectState::Idle);
    storeSignedIn(false);
}

void SocialManager::setState(ConnectState next) {
    if (Engine::Ref<SocialManager> self = Instance()) {
        self->state = next;
    }
}

void SocialManager::storeSignedIn(bool signedIn) {
    GPSUser user;
    user.hasSignedIn = signedIn;
    Core::Manager::KvsManager::Instance().SetData(user);
}

}  // namespace Brevant::Scenes::Social
