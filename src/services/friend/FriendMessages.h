/*
 * Carries the data for following, blocking, listing and searching for players. The answers in
 * TypeMap::Friend either wrap a payload, mostly one from Record::Friend, or hold a plain success
 * flag. Requests that involve the social network carry its tokens as optionals, while the cancel
 * and block requests carry just an id. A member has to stand in its struct's SOLVANE_RECORD list
 * to be part of the message.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"
#include "services/friend/FriendData.h"
#include "services/friend/FriendFollowDataRecord.h"
#include "services/profile/getProfileDataRecord.h"
#include "storage/records/AppRecordBase.h"

namespace Brevant::Data::Record::Friend {

// A plain vector, unlike the optional list in FriendFollowDataRecord, so a list that was not sent
// cannot be told from an empty one.
struct FriendFollowerDataRecord : AppRecordBase {
    std::vector<FriendData> follower;
    std::int32_t isMyTwitter = 0;
    std::int32_t errCode = 0;

    SOLVANE_RECORD(FriendFollowerDataRecord, follower, isMyTwitter, errCode)
};

// Shaped like the follower record, but with its list under the name block, so the two are separate
// types.
struct FriendBlockListDataRecord : AppRecordBase {
    std::vector<FriendData> block;
    std::int32_t isMyTwitter = 0;
    std::int32_t errCode = 0;

    SOLVANE_RECORD(FriendBlockListDataRecord, block, isMyTwitter, errCode)
};

// The player found by the player id typed into the search.
struct FriendGetPlayerIdDataRecord : AppRecordBase {
    Profile::getProfileDataRecord userBaseData;
    std::uint32_t userId = 0;
    std::int32_t twitterErrorCode = 0;

    SOLVANE_RECORD(FriendGetPlayerIdDataRecord, userBaseData, userId, twitterErrorCode)
};

// Totals without any rows. FriendCount holds similar numbers under other field names, so one
// cannot stand in for the other.
struct FriendFollowListData {
    std::int32_t followCount = 0;
    std::int32_t followerCount = 0;
    std::int32_t blockCount = 0;

    SOLVANE_RECORD(FriendFollowListData, followCount, followerCount, blockCount)
};

// Why the search by player id found no one.
struct Error {
    // The presence of an Error marks the failure, not this value: a code of 0 still makes
    // HasError() true.
    std::int32_t code = 0;

    SOLVANE_RECORD(Error, code)
};

struct AddFollowListRecord : AppRecordBase {
    std::int32_t num = 0;

    SOLVANE_RECORD(AddFollowListRecord, num)
};

}  // namespace Brevant::Data::Record::Friend

namespace Brevant::Data::TypeMap::Friend {

// The social-network credentials of the requests are unset while no account is linked.
struct FriendAddFollowDataReq {
    // One request can follow several players; FriendAddFollowResultDataReq takes a single id.
    std::vector<std::uint32_t> followIdList;
    std::string twitterId;
    // Unset differs from an empty string. twitterId is not optional and starts out empty, so the
    // tokens are what show a missing link.
    std::optional<std::string> accessToken;
    std::optional<std::string> accessTokenSecret;

    SOLVANE_RECORD(FriendAddFollowDataReq, followIdList, twitterId, accessToken, accessTokenSecret)
};

struct AddFollowRes {
    bool result = false;   // the follow was carried out
    std::int32_t num = 0;  // below 1 when no one was followed, as at the server's follow limit
    // These ids are 64-bit while the request's are 32-bit, so mind the types when matching them.
    // Test for a value before reading.
    std::optional<std::vector<std::uint64_t>> followIdList;  // the players followed; unset when not sent

    SOLVANE_RECORD(AddFollowRes, result, num, followIdList)
};

struct FriendAddFollowDataRes : AppResBase {
    AddFollowRes addFollow;

    SOLVANE_RECORD(FriendAddFollowDataRes, addFollow)
};

struct FriendCancelFollowDataReq {
    std::int32_t followId = 0;

    SOLVANE_RECORD(FriendCancelFollowDataReq, followId)
};

// The flag sits directly on the answer, with no nested record as in FriendAddFollowDataRes.
struct FriendCancelFollowDataRes : AppResBase {
    bool result = false;

    SOLVANE_RECORD(FriendCancelFollowDataRes, result)
};

struct FriendAddBlockDataReq {
    std::int32_t blockUserId = 0;

    SOLVANE_RECORD(FriendAddBlockDataReq, blockUserId)
};

// addBlock starts as false, so an answer that was never filled in reads as not blocked.
struct FriendAddBlockDataRes : AppResBase {
    bool addBlock = false;

    SOLVANE_RECORD(FriendAddBlockDataRes, addBlock)
};

struct FriendCancelBlockDataReq {
    std::int32_t unBlockUserId = 0;

    SOLVANE_RECORD(FriendCancelBlockDataReq, unBlockUserId)
};

struct FriendCancelBlockDataRes : AppResBase {
    bool cancelBlock = false;

    SOLVANE_RECORD(FriendCancelBlockDataRes, cancelBlock)
};

// The credentials the three list requests share, so that the server can tell the listed players'
// social-network relations.
struct FriendLinkedListReq {
    std::string twitterId;
    std::optional<std::string> accessToken;
    std::optional<std::string> accessTokenSecret;

    // The three aliases below name this one type: a field added here joins all three requests, and
    // overloads or template specializations cannot tell them apart.
    SOLVANE_RECORD(FriendLinkedListReq, twitterId, accessToken, accessTokenSecret)
};
using FriendBlockDataReq = FriendLinkedListReq;
using FriendFollowerDataReq = FriendLinkedListReq;
using FriendFollowDataReq = FriendLinkedListReq;

struct FriendBlockDataRes : AppResBase {
    Record::Friend::FriendBlockListDataRecord getBlockData;

    SOLVANE_RECORD(FriendBlockDataRes, getBlockData)
};

struct FriendFollowerDataRes : AppResBase {
    Record::Friend::FriendFollowerDataRecord getFollowerData;

    SOLVANE_RECORD(FriendFollowerDataRes, getFollowerData)
};

// The follow list inside may be unset, so test it before iterating; AddMyData() leaves it set.
struct FriendFollowDataRes : AppResBase {
    Record::Friend::FriendFollowDataRecord getFollowData;

    SOLVANE_RECORD(FriendFollowDataRes, getFollowData)
};

struct FriendFollowListDataRes : AppResBase {
    Record::Friend::FriendFollowListData getFollowDataList;

    SOLVANE_RECORD(FriendFollowListDataRes, getFollowDataList)
};

// The search takes the id as text; the numeric id that the follow and block requests need comes
// back as userId in the found record.
struct FriendGetPlayerIdDataReq {
    std::string playerId;  // as the player typed it
    std::optional<std::string> accessToken;
    std::optional<std::string> accessTokenSecret;

    SOLVANE_RECORD(FriendGetPlayerIdDataReq, playerId, accessToken, accessTokenSecret)
};

// Ask HasError() before reading the found player: that record is present even after a failure, and
// by default its userId is 0.
struct FriendGetPlayerIdDataRes : AppResBase {
    Record::Friend::FriendGetPlayerIdDataRecord getUserDataByPlayerId;
    std::optional<Record::Friend::Error> error;

    // The search failed, whatever the found player's record holds.
    bool HasError() const { return error.has_value(); }

    SOLVANE_RECORD(FriendGetPlayerIdDataRes, getUserDataByPlayerId, error)
};

struct FriendAddFollowResultDataReq {
    std::int32_t followId = 0;
    std::optional<std::string> accessToken;
    std::optional<std::string> accessTokenSecret;

    SOLVANE_RECORD(FriendAddFollowResultDataReq, followId, accessToken, accessTokenSecret)
};

// Gives a plain yes or no, without the count and ids that AddFollowRes returns.
struct FriendAddFollowResultDataRes : AppResBase {
    bool addFollow = false;

    SOLVANE_RECORD(FriendAddFollowResultDataRes, addFollow)
};

}  // namespace Brevant::Data::TypeMap::Friend
