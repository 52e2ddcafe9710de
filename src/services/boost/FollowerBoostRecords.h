#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/TimeSpan.h"
#include "storage/records/AppRecordBase.h"

namespace Brevant::Data::Record::FollowerBoost {

// The player's own cheering boost. Its time left is read from the server clock on every call, so a list
// redrawn later shows less.
struct MyBoost {
    Solvane::DateTime boostTime;  // when it ends
    std::int32_t boostValue = 0;
    std::int32_t motionValue = 0;

    // Negative once the boost has ended.
    Solvane::TimeSpan LastTime() const;
    bool IsBoost() const;
    // Whole minutes left ("FollowerBoost_0003"), or the under-a-minute text once less than one is left.
    std::string LastTimeString() const;

    SOLVANE_RECORD(MyBoost, boostTime, boostValue, motionValue)
};

// One player, or one official account, cheering the player.
struct UserInfo {
    std::int32_t userId = 0;
    Solvane::DateTime boostTime;
    std::string userName;
    std::int32_t star = 0;
    std::int32_t supportId = 0;  // the helper member's master id
    std::int32_t memberLevel = 0;
    std::int32_t title = 0;
    std::int32_t boostValue = 0;
    bool isFormal = false;

    // The helper member's master row from the member table given; none when the table has no such row.
    template <class MemberTable>
    auto memberMst(const MemberTable& memberTable) const {
        return memberTable.GetSingleData(supportId);
    }
    // The time left of this boost, in the words of MyBoost::LastTimeString.
    std::string boostTimeString() const;

    SOLVANE_RECORD(UserInfo, userId, boostTime, userName, star, supportId, memberLevel, title, boostValue,
                   isFormal)
};

// An official account's boost.
struct FormalBoost {
    std::int32_t boostValue = 0;
    Solvane::DateTime boostTime;
    std::int32_t isTwitterFollowed = 0;  // 1 when the player follows that account

    SOLVANE_RECORD(FormalBoost, boostValue, boostTime, isTwitterFollowed)
};

struct FollowerBoostListRecord : AppRecordBase {
    MyBoost myBoost;
    std::vector<UserInfo> friendBoost;
    std::int32_t ticketNum = 0;
    std::int32_t twitterErrorCode = 0;
    std::int32_t twitterMaintenance = 0;  // 1 while the social network is under maintenance
    std::vector<FormalBoost> formalBoost;

    SOLVANE_RECORD(FollowerBoostListRecord, myBoost, friendBoost, ticketNum, twitterErrorCode,
                   twitterMaintenance, formalBoost)
};

struct SetFollowerBoostRecord : AppRecordBase {
    bool result = false;
    Solvane::DateTime boostTime;  // the own boost's new end

    SOLVANE_RECORD(SetFollowerBoostRecord, result, boostTime)
};

struct ExtendFollowerBoostRecord : AppRecordBase {
    bool result = false;
    Solvane::DateTime boostTime;

    SOLVANE_RECORD(ExtendFollowerBoostRecord, result, boostTime)
};

struct FollowerBoostCountRecord : AppRecordBase {
    std::int32_t totalBoost = 0;  // percent of experience now added for the player

    SOLVANE_RECORD(FollowerBoostCountRecord, totalBoost)
};

}  // namespace Brevant::Data::Record::FollowerBoost
