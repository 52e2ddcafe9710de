#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/locator/BaseSingleton.h"
#include "player/prefs/TwitterAccessToken.h"
#include "scenes/social/managers/ShareSheetManager.h"

namespace Brevant::Scenes::Social {

// The link between the game account and the player's social-network account. Started once by the
// start-up. So far its link manager reaches the run's access token, empty until an account is linked,
// which the player's prefs keep for the services that send it; loading the token from the device, the linking itself and posting come
// with the photo studio's sharing. The device's share sheet is reached through it too.
class SNSLinkManager : public Core::Manager::BaseSingleton<SNSLinkManager> {
public:
    class TwitterLinkManager {
    public:
        App::ClientData::Prefs::TwitterAccessToken& AccessToken =
            App::ClientData::Prefs::TwitterAccessToken::Linked();
    };

    // Makes the manager; the root object is not used.
    static void Startup(Engine::SceneObject* rootObject);

    // The current run's link manager.
    static TwitterLinkManager& Twitter() { return Instance().twitter_; }
    static ShareSheetManager& ShareSheet() { return Instance().shareSheet_; }

private:
    friend class Solvane::Common::SolvaneSingleton<SNSLinkManager>;
    SNSLinkManager() = default;

    TwitterLinkManager twitter_;
    ShareSheetManager shareSheet_;
};

}  // namespace Brevant::Scenes::Social
