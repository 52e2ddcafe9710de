#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "services/basic/BasicDataRecords.h"
#include "services/basic/UserItemRecord.h"
#include "services/daily/DailyMissionRecord.h"

namespace Brevant::Data::TypeMap::Basic::First {

// The account summary of the answer after login.
struct BasicDataRecord {
    std::int32_t actionNormal = 0;        // hearts held
    std::int32_t actionNormalToTime = 0;  // seconds until the next heart
    std::uint64_t gold = 0;
    std::uint64_t medal = 0;
    std::int32_t star = 0;
    std::int32_t playerId = 0;  // the id others see
    std::string userName;
    std::uint64_t weeklyHighScore = 0;
    std::vector<UserItemRecord> userItem;

    SOLVANE_RECORD(BasicDataRecord, actionNormal, actionNormalToTime, gold, medal, star, playerId, userName,
                   weeklyHighScore, userItem)
};

// The present box summary and the newly earned titles, under the names this answer gives them.
using PresentDataRecord = PresentData;
using UserTitleRecord = PopTitle;

// A high-score reward earned since the home screen last showed them.
struct HighScoreRewardRecord {
    std::int32_t targetScore = 0;
    std::int32_t itemMstId = 0;
    std::int32_t num = 0;

    SOLVANE_RECORD(HighScoreRewardRecord, targetScore, itemMstId, num)
};

// A followed player and the last time a heart went to them.
struct FriendFollower {
    std::int32_t followId = 0;
    Solvane::DateTime sendHeartTime;

    SOLVANE_RECORD(FriendFollower, followId, sendHeartTime)
};

// The parts the player's model is built from are optional, so that an answer without one is told from
// one that carries it empty.
struct GetBasicDataFirst {
    std::optional<BasicDataRecord> basicData;
    PresentDataRecord presentData;
    std::vector<HighScoreRewardRecord> highScoreReward;
    std::optional<UserMissionRecord> userMission;
    std::int32_t hasLoginBonus = 0;  // above 0 while a login bonus waits
    std::int32_t eventId = 0;
    std::vector<UserTitleRecord> popTitles;
    std::int32_t titleMstId = 0;
    std::optional<std::vector<FriendFollower>> friendFollower;
    std::vector<Service::DailyMission::DailyMissionRecord> userDailyMission;

    SOLVANE_RECORD(GetBasicDataFirst, basicData, presentData, highScoreReward, userMission, hasLoginBonus,
                   eventId, popTitles, titleMstId, friendFollower, userDailyMission)
};

}  // namespace Brevant::Data::TypeMap::Basic::First
