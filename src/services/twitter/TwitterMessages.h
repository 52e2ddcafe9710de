#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/records/Record.h"
#include "foundation/records/RecordProperties.h"
#include "services/AppResBase.h"
#include "services/ITwitterError.h"
#include "services/twitter/FriendSnsFollowDataRecord.h"

namespace Brevant::Data::TypeMap::Twitter {

// The token pair of the requests is unset (nil on the wire) when no account is linked.
struct LinkTwitterReq {
    std::string twitterId;
    std::optional<std::string> accessToken;
    std::optional<std::string> accessTokenSecret;

    SOLVANE_RECORD(LinkTwitterReq, twitterId, accessToken, accessTokenSecret)
};

struct LinkTwitterRes : AppResBase {
    bool registTwitter = false;  // the server stored the link
    std::int32_t twitterErrorCode = 0;

    SOLVANE_RECORD(LinkTwitterRes, registTwitter, twitterErrorCode)
};

struct UnlinkTwitterReq {
    std::string twitterId;  // the linked social-network account, not the game user

    SOLVANE_RECORD(UnlinkTwitterReq, twitterId)
};

struct UnlinkTwitterRes : AppResBase {
    bool cancelTwitter = false;

    SOLVANE_RECORD(UnlinkTwitterRes, cancelTwitter)
};

struct SearchTwitterLinkUserReq {
    std::optional<std::string> accessToken;
    std::optional<std::string> accessTokenSecret;
    std::string twitterId;

    SOLVANE_RECORD(SearchTwitterLinkUserReq, accessToken, accessTokenSecret, twitterId)
};

// The payload is a property, not a public field, so the local write asked of this answer stores none
// of it: the found players are only shown.
struct SearchTwitterLinkUserRes : AppResBase {
    Record::Friend::FriendSnsFollowDataRecord searchTwitterLinkUser;

    // The server's call to the social network was refused: the player is offered to link again.
    bool IsTwitterLinkLost() const { return ITwitterErrorExtension::IsUnauthorized(searchTwitterLinkUser); }

    SOLVANE_RECORD(SearchTwitterLinkUserRes, searchTwitterLinkUser)
    SOLVANE_PROPERTIES(SearchTwitterLinkUserRes, searchTwitterLinkUser)
};

}  // namespace Brevant::Data::TypeMap::Twitter
