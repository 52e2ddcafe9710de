/*
 * Gathers one player's profile in a single flat record: name, social-network link, helper, scores,
 * favourite cards and clear counts. Its yes-or-no fields are integers starting at 0, so a default
 * record reads as not linked, not followed and not blocked.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "services/FavoriteCardData.h"
#include "services/profile/ClearCountContainer.h"

namespace Brevant::Data::Record::Profile {

// A player's profile as another player sees it, with the viewer's follow and block state toward them.
struct getProfileDataRecord {
    std::string name;
    std::int32_t titleMstId = 0;
    std::int32_t star = 0;
    std::int32_t isTwitterOpen = 0;  // 1 when the link is shown on the profile
    std::int32_t isTwitter = 0;
    // Unsigned 64 bits, as the account ids of this network outgrow 32 bits.
    std::uint64_t twitterId = 0;
    std::string twitterName;
    std::string twitterIconUrl;
    std::string twitterScreenName;
    std::int32_t isTwitterFollowed = 0;
    std::int32_t followerNum = 0;
    Solvane::DateTime lastLoginTime;
    std::int32_t helperMemberId = 0;
    std::int32_t helperMemberLevel = 0;
    std::int32_t helperPassiveSkillLevel = 0;
    std::int32_t weeklyHighScore = 0;
    std::int32_t highScore = 0;
    std::int32_t totalPlay = 0;
    std::int32_t highestChain = 0;
    std::int32_t highestCombo = 0;
    std::int32_t highestComa = 0;
    std::int32_t highestShowTime = 0;
    std::int32_t highestActiveSkill = 0;
    std::int32_t highestBomb = 0;
    std::int32_t memberCount = 0;
    std::int32_t cardCollectionCount = 0;
    std::int32_t cardCollectionMaxCount = 0;
    std::vector<FavoriteCardData> favoriteCardList;
    // This field, isFollow and isBlock depend on the viewer, so one player's profile can differ
    // between two viewers.
    std::int32_t isMyTwitter = 0;  // the viewer has a linked social-network account
    std::int32_t isFollow = 0;
    std::int32_t isBlock = 0;
    std::int32_t twitterErrorCode = 0;
    // Separate from twitterErrorCode; the meaning of 2 belongs to this field alone.
    std::int32_t errCode = 0;  // 2: the viewer's social-network link no longer works
    // Three lists rather than one, so a total over all kinds of mission takes one GetClearNum call
    // for each.
    ClearCountContainer clearCountList;

    SOLVANE_RECORD(getProfileDataRecord, name, titleMstId, star, isTwitterOpen, isTwitter, twitterId,
                   twitterName, twitterIconUrl, twitterScreenName, isTwitterFollowed, followerNum,
                   lastLoginTime, helperMemberId, helperMemberLevel, helperPassiveSkillLevel, weeklyHighScore,
                   highScore, totalPlay, highestChain, highestCombo, highestComa, highestShowTime,
                   highestActiveSkill, highestBomb, memberCount, cardCollectionCount, cardCollectionMaxCount,
                   favoriteCardList, isMyTwitter, isFollow, isBlock, twitterErrorCode, errCode,
                   clearCountList)
};

}  // namespace Brevant::Data::Record::Profile
