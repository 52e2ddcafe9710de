#pragma once

#include <string>

namespace Brevant::Social::SNS {

// The game's own client of the social network. So far only its record of a linked account, which the
// stored credentials are handed on as; the signed operations join it with the social-network link.
class Twitter {
public:
    // A linked account: the access token pair and the account it belongs to.
    struct AccessTokenResponse {
        std::string Token;
        std::string TokenSecret;
        std::string UserId;  // decimal text
        std::string ScreenName;
    };
};

}  // namespace Brevant::Social::SNS
