/*
 * Wraps the follower boost calls in request and response types: using a boost, listing boosts,
 * extending one and counting the total. Each response holds a single payload record from
 * FollowerBoostRecords.h, so the boost data itself is defined there and only the envelope here.
 */
#pragma once

#include <optional>
#include <string>

#include "foundation/records/Record.h"
#include "services/AppReqWithExecTime.h"
#include "services/AppResBase.h"
#include "services/boost/FollowerBoostRecords.h"

namespace Brevant::Data::TypeMap::FollowerBoost {

// The token pairs are unset (nil on the wire) when no social-network account is linked.

struct UseFollowerBoostReq : AppReqWithExecTime {
    std::optional<std::string> accessToken;
    std::optional<std::string> accessTokenSecret;
    std::string clientVersion;  // the master data version held

    // The derived form names the base as well as the own fields, as this is the one request here
    // that inherits from another record.
    SOLVANE_RECORD_DERIVED(UseFollowerBoostReq, AppReqWithExecTime, accessToken, accessTokenSecret,
                           clientVersion)
};

struct GetFollowerBoostListReq {
    std::optional<std::string> accessToken;
    std::optional<std::string> accessTokenSecret;

    SOLVANE_RECORD(GetFollowerBoostListReq, accessToken, accessTokenSecret)
};

// Unlike the other three requests, this one carries no token pair.
struct ExtendFollowerBoostReq {
    SOLVANE_RECORD(ExtendFollowerBoostReq)
};

struct GetFollowerBoostCountReq {
    std::optional<std::string> accessToken;
    std::optional<std::string> accessTokenSecret;

    SOLVANE_RECORD(GetFollowerBoostCountReq, accessToken, accessTokenSecret)
};

struct SetFollowerBoostRes : AppResBase {
    Record::FollowerBoost::SetFollowerBoostRecord useCheeringBoost;

    SOLVANE_RECORD(SetFollowerBoostRes, useCheeringBoost)
};

struct GetFollowerBoostListRes : AppResBase {
    // The social network's status sits inside this payload, so
    // ITwitterErrorExtension::IsUnauthorized can be given this member.
    Record::FollowerBoost::FollowerBoostListRecord selectCheeringBoost;

    SOLVANE_RECORD(GetFollowerBoostListRes, selectCheeringBoost)
};

struct ExtendFollowerBoostRes : AppResBase {
    Record::FollowerBoost::ExtendFollowerBoostRecord addCheeringBoost;

    SOLVANE_RECORD(ExtendFollowerBoostRes, addCheeringBoost)
};

struct GetFollowerBoostCountRes : AppResBase {
    // The same record type arrives as cheeringBoost in the every-visit home answer.
    Record::FollowerBoost::FollowerBoostCountRecord selectCheeringBoostCount;

    SOLVANE_RECORD(GetFollowerBoostCountRes, selectCheeringBoostCount)
};

}  // namespace Brevant::Data::TypeMap::FollowerBoost
