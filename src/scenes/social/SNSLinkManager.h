#pragma once

#include "player/prefs/TwitterAccessToken.h"

namespace Brevant::Social::SNS {

// The social-network link managers. So far the link manager holds the stored access token, empty until
// an account is linked, for the services that send it; loading it from the device, the link sequence
// and posting join it with the photo studio and sharing.
class SNSLinkManager {
public:
    class TwitterLinkManager {
    public:
        App::ClientData::Prefs::TwitterAccessToken AccessToken;
    };

    // The current session's link manager.
    static TwitterLinkManager& Twitter();
};

}  // namespace Brevant::Social::SNS
