#pragma once

#include <cstdint>
#include <functional>

#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "framework/base/BaseSingletonComponent.h"
#include "storage/kvs/StoredKey.h"

namespace Brevant::Scenes::Social {

// The platform game service's sign-in, made on the root object by the start-up. Whether the player was
// signed in when the state last changed is kept on the device, so that a later start can sign in again
// without asking.
class SocialManager : public Core::Manager::BaseSingletonComponent<SocialManager> {
public:
    enum class ConnectState : std::int32_t { Idle = 0, Connecting = 1, Connect = 2 };

    // The stored record of the last sign-in state: every change writes a fresh one.
    class GPSUser : public Common::Utility::StoredValueBase {
    public:
        bool hasSignedIn = false;

        SOLVANE_RECORD(GPSUser, hasSignedIn)
        SOLVANE_STORED_KEY(GPSUser, "Brevant.Core.Manager.SocialManager+GPSUser")
    };

    static bool IsSignedIn();
    // Neither signed in nor signing in.
    static bool EnableSignIn();
    // Signed in when the state last changed, not now, and not signing in.
    static bool EnableSilentSignIn();
    // Ignored, without a callback, while a sign-in runs or the player is connected; otherwise exactly
    // one of the two runs when the service answers, and a failure leaves the player signed out.
    static void SignIn(std::function<void()> onSuccess, std::function<void()> onFailed);
    static void SignOut();

    static ConnectState State();

private:
    static void setState(ConnectState next);
    static void storeSignedIn(bool signedIn);

    ConnectState state = ConnectState::Idle;
};

}  // namespace Brevant::Scenes::Social
