#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"

namespace Brevant::Data::TypeMap::Basic {

// The payload records that several basic-data answers share.

// The progress of one stage mission.
struct StageMissionRecord {
    std::int32_t stageId = 0;
    std::int32_t missionId = 0;
    std::string actionData;  // the progress as the server words it
    std::int32_t isClear = 0;

    bool IsClear() const { return isClear > 0; }

    SOLVANE_RECORD(StageMissionRecord, stageId, missionId, actionData, isClear)
};

struct ClearCountData {
    std::int32_t stageId = 0;
    std::int32_t clearNum = 0;  // missions cleared on the stage

    SOLVANE_RECORD(ClearCountData, stageId, clearNum)
};

// The cleared missions per stage, for normal, secret and extra missions.
struct MissionClearCountContainer {
    std::vector<ClearCountData> stage;
    std::vector<ClearCountData> secret;
    std::vector<ClearCountData> ex;

    SOLVANE_RECORD(MissionClearCountContainer, stage, secret, ex)
};

struct OpenStage {
    std::int32_t stageId = 0;
    std::vector<std::int32_t> stageType;  // the stage types open on the stage

    SOLVANE_RECORD(OpenStage, stageId, stageType)
};

struct UserMissionRecord {
    std::vector<StageMissionRecord> stage;
    MissionClearCountContainer clearCountList;
    std::vector<OpenStage> openStage;

    SOLVANE_RECORD(UserMissionRecord, stage, clearCountList, openStage)
};

// A stage's cleared secret missions, counted as the other missions are.
using SecretMissionRecord = ClearCountData;

// A daily-mission campaign: a bonus, a repeat or a change of today's missions.
struct DailyMissionCampaign {
    enum class CampaignType : std::int32_t { Empty = 0, Bonus = 1, Repeat = 2, Change = 3 };

    std::int32_t type = 0;
    std::int32_t value = 0;
    Solvane::DateTime startTime;
    Solvane::DateTime endTime;

    std::int32_t Type() const { return type; }

    SOLVANE_RECORD(DailyMissionCampaign, type, value, startTime, endTime)
};

struct DailyRecord {
    std::int32_t userRank = 0;
    std::int32_t missionId = 0;
    std::string actionData;
    bool isClear = false;
    Solvane::DateTime clearTime;
    DailyMissionCampaign dailyCampaign;

    SOLVANE_RECORD(DailyRecord, userRank, missionId, actionData, isClear, clearTime, dailyCampaign)
};

struct PopTitle {
    std::int32_t titleMstId = 0;

    SOLVANE_RECORD(PopTitle, titleMstId)
};

struct PresentData {
    std::int32_t presentDataCount = 0;  // presents waiting in the box

    SOLVANE_RECORD(PresentData, presentDataCount)
};

// Thanks other players gave for the player's helper.
struct HelperThanks {
    std::int32_t count = 0;
    std::int32_t gold = 0;

    SOLVANE_RECORD(HelperThanks, count, gold)
};

}  // namespace Brevant::Data::TypeMap::Basic
