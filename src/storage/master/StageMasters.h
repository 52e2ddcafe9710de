/*
 * Declares plain row records and, for each, an empty table class that takes its lookups from
 * MasterDataTable. A row's fields are declared, listed again in SOLVANE_RECORD and given one
 * 32-bit key; the file and the version entry go by the row's name. Rows refer to each other only
 * by number, through fields such as stageId or rewardId, and nothing here enforces those links. A
 * lookup by number compares the key alone, so a search by any other field needs a predicate. Time
 * windows are plain data too: the tables return rows outside them as well.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "storage/master/MasterDataTable.h"
#include "storage/records/PrimaryRecord.h"
#include "storage/records/RecordKey.h"

namespace Brevant::Data::TypeMap::MasterData {

// The master tables of stages and their seasons, the stage, extra, secret and daily missions, treasures,
// and the area and star rewards.

// One stage (song). discription and hasStoped are spelled as the server spells them.
struct StageMst : PrimaryRecord<StageMst, std::int32_t> {
    std::int32_t stageMstId = 0;
    std::string stageName;
    std::string stageNameExt;
    std::string discription;
    std::int32_t stageGroupId = 0;
    std::int32_t useHeart = 0;
    std::int32_t eventId = 0;
    // These times are text, unlike the DateTime fields of ScheduleMst, so they have to be parsed
    // before they can be compared with a DateTime.
    std::string startTime;
    std::string endTime;
    // A number and not a bool, like useHeart above.
    std::int32_t hasStoped = 0;

    // Names each field again in declaration order; a field added to the struct has to be added to
    // this list too.
    SOLVANE_RECORD(StageMst, stageMstId, stageName, stageNameExt, discription, stageGroupId, useHeart,
                   eventId, startTime, endTime, hasStoped)
    SOLVANE_PRIMARY_KEY(StageMst, stageMstId)
};
// A class of its own and not an alias: the manager files each table under its typeid, and the
// table's log messages take their name from it.
class StageMstTable : public MasterDataTable<StageMst> {};

// A season in which a stage is offered; the store numbers the rows itself.
struct ScheduleMst : PrimaryRecord<ScheduleMst, std::int32_t> {
    // The number comes from the store, not the server, so it says nothing about the stage:
    // GetData(5) finds the row numbered 5, not the seasons of stage 5. Those need a predicate on
    // stageMstId.
    std::int32_t primaryKey = 0;
    // Not unique, so a stage can have several seasons; GetSingleData with a predicate would return
    // just the first of them in table order.
    std::int32_t stageMstId = 0;
    Solvane::DateTime seasonStartTime;
    Solvane::DateTime seasonEndTime;

    SOLVANE_RECORD(ScheduleMst, primaryKey, stageMstId, seasonStartTime, seasonEndTime)
    SOLVANE_PRIMARY_KEY_AUTOINCREMENT(ScheduleMst, primaryKey)
};
class ScheduleMstTable : public MasterDataTable<ScheduleMst> {};

// A mission of a normal stage.
struct MissionStageMst : PrimaryRecord<MissionStageMst, std::int32_t> {
    std::int32_t missionStageMstId = 0;
    std::int32_t stageId = 0;
    // The mission's number, distinct from the row key above. The row has no area column;
    // MissionArea::Of works the area out from a mission number, so 40 gives 39 / 20 + 1 = 2 and 41
    // gives 40 / 20 + 1 = 3.
    std::int32_t missionId = 0;
    std::string contents;
    std::int32_t periodCount = 0;
    std::string limitationType;
    std::string actionTarget;
    std::int32_t itemCategory = 0;
    std::int32_t itemMstId = 0;
    std::int32_t itemNum = 0;
    std::int32_t releaseUserLevel = 0;
    // The release window is text here and in MissionExtraMst but DateTime in MissionSecretMst, so
    // code shared by the three forms cannot treat these fields alike.
    std::string releaseStartTime;
    std::string releaseEndTime;

    SOLVANE_RECORD(MissionStageMst, missionStageMstId, stageId, missionId, contents, periodCount,
                   limitationType, actionTarget, itemCategory, itemMstId, itemNum, releaseUserLevel,
                   releaseStartTime, releaseEndTime)
    SOLVANE_PRIMARY_KEY(MissionStageMst, missionStageMstId)
};
class MissionStageMstTable : public MasterDataTable<MissionStageMst> {};

// An extra mission, in the columns of a stage mission.
struct MissionExtraMst : PrimaryRecord<MissionExtraMst, std::int32_t> {
    std::int32_t missionExtraMstId = 0;
    std::int32_t stageId = 0;
    std::int32_t missionId = 0;
    // The area is stored with the row here, while MissionStageMst and MissionSecretMst have no
    // such column.
    std::int32_t areaId = 0;
    std::string contents;
    std::int32_t periodCount = 0;
    std::string limitationType;
    std::string actionTarget;
    std::int32_t itemCategory = 0;
    std::int32_t itemMstId = 0;
    std::int32_t itemNum = 0;
    std::int32_t releaseUserLevel = 0;
    std::string releaseStartTime;
    std::string releaseEndTime;

    SOLVANE_RECORD(MissionExtraMst, missionExtraMstId, stageId, missionId, areaId, contents, periodCount,
                   limitationType, actionTarget, itemCategory, itemMstId, itemNum, releaseUserLevel,
                   releaseStartTime, releaseEndTime)
    SOLVANE_PRIMARY_KEY(MissionExtraMst, missionExtraMstId)
};
class MissionExtraMstTable : public MasterDataTable<MissionExtraMst> {};

// A secret mission, opened by the action in releaseSecretAction.
struct MissionSecretMst : PrimaryRecord<MissionSecretMst, std::int32_t> {
    std::int32_t missionSecretMstId = 0;
    std::int32_t stageId = 0;
    std::int32_t missionId = 0;
    std::string contents;
    std::int32_t periodCount = 0;
    std::string limitationType;
    std::string actionTarget;
    std::int32_t itemCategory = 0;
    std::int32_t itemMstId = 0;
    std::int32_t itemNum = 0;
    // A second count beside periodCount; this form has it where the stage and extra missions have
    // releaseUserLevel, so there is no user level to read from a secret mission.
    std::int32_t releasePeriodCount = 0;
    std::string releaseSecretAction;
    Solvane::DateTime releaseStartTime;
    Solvane::DateTime releaseEndTime;

    SOLVANE_RECORD(MissionSecretMst, missionSecretMstId, stageId, missionId, contents, periodCount,
                   limitationType, actionTarget, itemCategory, itemMstId, itemNum, releasePeriodCount,
                   releaseSecretAction, releaseStartTime, releaseEndTime)
    SOLVANE_PRIMARY_KEY(MissionSecretMst, missionSecretMstId)
};
class MissionSecretMstTable : public MasterDataTable<MissionSecretMst> {};

// Treasures that can drop on a stage; mission 0 is the stage-wide one.
struct MissionTreasureMst : PrimaryRecord<MissionTreasureMst, std::int32_t> {
    std::int32_t missionTreasureMstId = 0;
    std::int32_t stageId = 0;
    // A search for one mission's rows misses the stage-wide ones: for mission 7 of stage 3, the
    // predicate has to accept stageId 3 with missionId 7 or 0. MissionArea::Of(0) is 0, outside
    // the areas that count from 1.
    std::int32_t missionId = 0;
    std::int32_t treasureId = 0;
    std::int32_t holdingType = 0;
    std::int32_t dropRate = 0;
    std::int32_t dropNumLimit = 0;
    std::int32_t onScreenNumLimit = 0;
    std::int32_t dailyFoundLimit = 0;

    SOLVANE_RECORD(MissionTreasureMst, missionTreasureMstId, stageId, missionId, treasureId, holdingType,
                   dropRate, dropNumLimit, onScreenNumLimit, dailyFoundLimit)
    SOLVANE_PRIMARY_KEY(MissionTreasureMst, missionTreasureMstId)
};
class MissionTreasureMstTable : public MasterDataTable<MissionTreasureMst> {};

// The reward for clearing every mission of an area of a stage.
struct UserMissionAreaCompleteRewardMst : PrimaryRecord<UserMissionAreaCompleteRewardMst, std::int32_t> {
    std::int32_t areaCompleteRewardMstId = 0;
    std::int32_t stageId = 0;
    // Identifies an area only together with stageId, so a predicate for area 2 of stage 4 has to
    // test both fields; areaId alone would also match area 2 of other stages.
    std::int32_t areaId = 0;
    std::int32_t rewardId = 0;
    std::int32_t bannerAssetBundleId = 0;
    std::string contents;

    // The key field lacks the UserMission prefix of the row's name, so it cannot be derived from
    // the type name as most keys here can.
    SOLVANE_RECORD(UserMissionAreaCompleteRewardMst, areaCompleteRewardMstId, stageId, areaId, rewardId,
                   bannerAssetBundleId, contents)
    SOLVANE_PRIMARY_KEY(UserMissionAreaCompleteRewardMst, areaCompleteRewardMstId)
};
class UserMissionAreaCompleteRewardMstTable : public MasterDataTable<UserMissionAreaCompleteRewardMst> {};

// Rewards by the player's total star count.
struct StarRewardMst : PrimaryRecord<StarRewardMst, std::int32_t> {
    std::int32_t starRewardMstId = 0;
    // Not the key: GetData(100) compares starRewardMstId with 100, so finding a row by star count
    // takes a predicate on this field.
    std::int32_t countStart = 0;
    std::int32_t rewardId = 0;

    SOLVANE_RECORD(StarRewardMst, starRewardMstId, countStart, rewardId)
    SOLVANE_PRIMARY_KEY(StarRewardMst, starRewardMstId)
};
class StarRewardMstTable : public MasterDataTable<StarRewardMst> {};

// A daily mission, listed while its window holds.
struct DailyMissionMst : PrimaryRecord<DailyMissionMst, std::int32_t> {
    std::int32_t dailyMissionMstId = 0;
    std::int32_t type = 0;
    // Matches the rewardId of DailyMissionRewardMst, which is not that table's key, so one mission
    // can have several reward lines; collect them with a predicate and GetData.
    std::int32_t rewardId = 0;
    std::string content;
    std::int32_t targetNum = 0;
    // The window is not applied by the table: GetAllList and GetCount include missions that are
    // over or yet to start, so a caller has to test both times itself.
    Solvane::DateTime startTime;
    Solvane::DateTime endTime;

    SOLVANE_RECORD(DailyMissionMst, dailyMissionMstId, type, rewardId, content, targetNum, startTime, endTime)
    SOLVANE_PRIMARY_KEY(DailyMissionMst, dailyMissionMstId)
};
class DailyMissionMstTable : public MasterDataTable<DailyMissionMst> {};

// A reward line of a daily mission.
struct DailyMissionRewardMst : PrimaryRecord<DailyMissionRewardMst, std::int32_t> {
    std::int32_t dailyMissionRewardMstId = 0;
    std::int32_t rewardId = 0;
    // With no card or member id beside it, this row does not meet the constraint of
    // RewardLine::KindOf, and passing it there does not compile.
    std::int32_t itemMstId = 0;
    std::int32_t rewardType = 0;
    std::int32_t rewardNum = 0;

    SOLVANE_RECORD(DailyMissionRewardMst, dailyMissionRewardMstId, rewardId, itemMstId, rewardType, rewardNum)
    SOLVANE_PRIMARY_KEY(DailyMissionRewardMst, dailyMissionRewardMstId)
};
class DailyMissionRewardMstTable : public MasterDataTable<DailyMissionRewardMst> {};

// A multiplier of a daily-mission reward line while its window holds.
struct DailyMissionCampaignMst : PrimaryRecord<DailyMissionCampaignMst, std::int32_t> {
    std::int32_t dailyMissionCampaignMstId = 0;
    std::int32_t dailyMissionRewardMstId = 0;
    std::int32_t value = 0;
    Solvane::DateTime startTime;
    Solvane::DateTime endTime;

    SOLVANE_RECORD(DailyMissionCampaignMst, dailyMissionCampaignMstId, dailyMissionRewardMstId, value,
                   startTime, endTime)
    SOLVANE_PRIMARY_KEY(DailyMissionCampaignMst, dailyMissionCampaignMstId)
};
class DailyMissionCampaignMstTable : public MasterDataTable<DailyMissionCampaignMst> {};

// The older form of daily mission; never downloaded.
struct MissionDailyMst : PrimaryRecord<MissionDailyMst, std::int32_t> {
    std::int32_t missionDailyMstId = 0;
    std::int32_t missionId = 0;
    std::string contents;
    std::int32_t periodCount = 0;
    std::string actionTarget;
    std::int32_t itemCategory = 0;
    std::int32_t itemMstId = 0;
    std::int32_t itemNum = 0;

    SOLVANE_RECORD(MissionDailyMst, missionDailyMstId, missionId, contents, periodCount, actionTarget,
                   itemCategory, itemMstId, itemNum)
    SOLVANE_PRIMARY_KEY(MissionDailyMst, missionDailyMstId)
};
// Absent from RegisteredMasterTables, so the manager creates no instance; MissionMasterTables
// holds one itself. Expand fails at once without a file, and lookups then answer as for an empty
// table.
class MissionDailyMstTable : public MasterDataTable<MissionDailyMst> {};

// The targets of the older daily missions by star band, read by column name; never downloaded.
struct MissionDailyStandardValueMst : PrimaryRecord<MissionDailyStandardValueMst, std::int32_t> {
    std::int32_t missionDailyStandardValueMstId = 0;
    // The band is a pair of plain numbers; the table does not check that bands are free of gaps or
    // overlaps, and GetSingleData takes the first row that its predicate accepts.
    std::int32_t starMin = 0;
    std::int32_t starMax = 0;
    // From here on the field names serve as column names for readers, so renaming one also changes
    // the name it is found by.
    std::int32_t score = 0;
    std::int32_t chain = 0;
    std::int32_t gold = 0;
    std::int32_t showTime = 0;
    std::int32_t skill = 0;
    std::int32_t eraseAll = 0;
    std::int32_t eraseLeader = 0;
    std::int32_t eraseTarget = 0;
    std::int32_t bombAll = 0;
    std::int32_t bombTime = 0;
    std::int32_t bombGold = 0;
    std::int32_t bombScore = 0;

    SOLVANE_RECORD(MissionDailyStandardValueMst, missionDailyStandardValueMstId, starMin, starMax, score,
                   chain, gold, showTime, skill, eraseAll, eraseLeader, eraseTarget, bombAll, bombTime,
                   bombGold, bombScore)
    SOLVANE_PRIMARY_KEY(MissionDailyStandardValueMst, missionDailyStandardValueMstId)
};
class MissionDailyStandardValueMstTable : public MasterDataTable<MissionDailyStandardValueMst> {};

}  // namespace Brevant::Data::TypeMap::MasterData
