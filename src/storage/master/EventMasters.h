/*
 * Declares plain rows for time-limited content, each paired with an empty table class that gives
 * its table a type of its own. A row names its fields twice, as members and in SOLVANE_RECORD, and
 * names its key in SOLVANE_PRIMARY_KEY with the type given to PrimaryRecord. Rows refer to each
 * other by bare numbers such as eventId; nothing here checks that the other row exists or that a
 * window's start comes before its end. Members start at zero, empty or default.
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

// The master tables of the time-limited content: event runs with their boosts, missions, treasures and
// rewards, mini events, and the score-attack cycles with their rewards.

// One run of an event, with the windows its states follow.
struct EventCycleMst : PrimaryRecord<EventCycleMst, std::int32_t> {
    // The run has a key of its own, so eventId is not unique by this declaration and several runs
    // may carry the same one.
    std::int32_t eventCycleMstId = 0;
    std::int32_t eventId = 0;
    std::int32_t stageMstId = 0;
    std::int32_t eventType = 0;
    std::int32_t gachaTicketId = 0;
    std::int32_t bannerAssetBundleId = 0;
    std::string komaName;
    std::string eventName;
    std::string randomStageData;
    // Two separate windows, the open one and the event's own; neither is derived from the other,
    // so both have to be filled.
    Solvane::DateTime eventOpenStartTime;
    Solvane::DateTime eventOpenEndTime;
    Solvane::DateTime eventStartTime;
    Solvane::DateTime eventEndTime;

    // A member left out of this list is not part of the record: code that walks a row field by
    // field does not see it.
    SOLVANE_RECORD(EventCycleMst, eventCycleMstId, eventId, stageMstId, eventType, gachaTicketId,
                   bannerAssetBundleId, komaName, eventName, randomStageData, eventOpenStartTime,
                   eventOpenEndTime, eventStartTime, eventEndTime)
    SOLVANE_PRIMARY_KEY(EventCycleMst, eventCycleMstId)
};
// EventMasterTables asks the master manager for the table by this type.
class EventCycleMstTable : public MasterDataTable<EventCycleMst> {};

// Member boosts of an event (eventEffect is a JSON array).
struct EventEffectMst : PrimaryRecord<EventEffectMst, std::int32_t> {
    std::int32_t eventEffectMstId = 0;
    std::int32_t eventId = 0;
    std::int32_t areaId = 0;
    // One text holds the whole array, so a single row can carry several boosts; taking it apart is
    // left to the reader of the row.
    std::string eventEffect;
    // The boost has its own window, apart from the times of the run in EventCycleMst that shares
    // its eventId.
    Solvane::DateTime eventEffectStartTime;
    Solvane::DateTime eventEffectEndTime;

    SOLVANE_RECORD(EventEffectMst, eventEffectMstId, eventId, areaId, eventEffect, eventEffectStartTime,
                   eventEffectEndTime)
    SOLVANE_PRIMARY_KEY(EventEffectMst, eventEffectMstId)
};
class EventEffectMstTable : public MasterDataTable<EventEffectMst> {};

// A mission of a macaron event.
struct EventMissionMacaronMst : PrimaryRecord<EventMissionMacaronMst, std::int32_t> {
    // The row's own key; missionId is an ordinary field, and a lookup by it is not a lookup by
    // key.
    std::int32_t eventMissionMacaronMstId = 0;
    std::int32_t eventId = 0;
    std::int32_t missionId = 0;
    std::string comment;
    std::int32_t periodCount = 0;
    std::string actionTarget;
    std::int32_t rewardMstId = 0;
    Solvane::DateTime releaseStartTime;
    Solvane::DateTime releaseEndTime;

    SOLVANE_RECORD(EventMissionMacaronMst, eventMissionMacaronMstId, eventId, missionId, comment, periodCount,
                   actionTarget, rewardMstId, releaseStartTime, releaseEndTime)
    SOLVANE_PRIMARY_KEY(EventMissionMacaronMst, eventMissionMacaronMstId)
};
class EventMissionMacaronMstTable : public MasterDataTable<EventMissionMacaronMst> {};

// A mission of a tower event, with up to three steps.
struct EventMissionTowerMst : PrimaryRecord<EventMissionTowerMst, std::int32_t> {
    // The key's name lacks the "event" of the class name, and SOLVANE_PRIMARY_KEY below has to use
    // it as it stands.
    std::int32_t towerMissionMstId = 0;
    std::int32_t eventId = 0;
    std::int32_t areaId = 0;
    std::int32_t missionId = 0;
    std::string comment;
    std::int32_t periodCount = 0;
    std::string limitationType;
    // Each step is a target and the reward with the same number. A step that is not filled keeps
    // an empty target and reward 0.
    std::string actionTarget1;
    std::int32_t rewardId1 = 0;
    std::string actionTarget2;
    std::int32_t rewardId2 = 0;
    std::string actionTarget3;
    std::int32_t rewardId3 = 0;
    bool isTreasure = false;
    Solvane::DateTime releaseStartTime;
    Solvane::DateTime releaseEndTime;

    SOLVANE_RECORD(EventMissionTowerMst, towerMissionMstId, eventId, areaId, missionId, comment, periodCount,
                   limitationType, actionTarget1, rewardId1, actionTarget2, rewardId2, actionTarget3,
                   rewardId3, isTreasure, releaseStartTime, releaseEndTime)
    SOLVANE_PRIMARY_KEY(EventMissionTowerMst, towerMissionMstId)
};
class EventMissionTowerMstTable : public MasterDataTable<EventMissionTowerMst> {};

// The treasure of a tower mission.
struct EventMissionTowerTreasureMst : PrimaryRecord<EventMissionTowerTreasureMst, std::int32_t> {
    // The row has its own key; the mission it belongs to is given by missionId, next to eventId.
    std::int32_t eventMissionTowerTreasureMstId = 0;
    std::int32_t eventId = 0;
    std::int32_t missionId = 0;
    std::int32_t treasureId = 0;
    std::int32_t dropRate = 0;
    // Two independent limits, one on the number of drops and one on the number on screen; neither
    // is derived from the other.
    std::int32_t dropNumLimit = 0;
    std::int32_t onScreenNumLimit = 0;

    SOLVANE_RECORD(EventMissionTowerTreasureMst, eventMissionTowerTreasureMstId, eventId, missionId,
                   treasureId, dropRate, dropNumLimit, onScreenNumLimit)
    SOLVANE_PRIMARY_KEY(EventMissionTowerTreasureMst, eventMissionTowerTreasureMstId)
};
class EventMissionTowerTreasureMstTable : public MasterDataTable<EventMissionTowerTreasureMst> {};

// A band of event ranking rewards.
struct EventRankingRewardMst : PrimaryRecord<EventRankingRewardMst, std::int32_t> {
    std::int32_t eventRankingRewardMstId = 0;
    std::int32_t eventId = 0;
    std::int32_t aggregatedType = 0;
    std::int32_t rewardId = 0;
    // The band is given by both of its ends, so neighbouring rows can leave gaps or overlap;
    // nothing here rules that out.
    std::int32_t startRank = 0;
    std::int32_t endRank = 0;

    SOLVANE_RECORD(EventRankingRewardMst, eventRankingRewardMstId, eventId, aggregatedType, rewardId,
                   startRank, endRank)
    SOLVANE_PRIMARY_KEY(EventRankingRewardMst, eventRankingRewardMstId)
};
class EventRankingRewardMstTable : public MasterDataTable<EventRankingRewardMst> {};

// Downloaded and kept, though the client reads none of it.
struct EventAreaCompleteRewardMst : PrimaryRecord<EventAreaCompleteRewardMst, std::int32_t> {
    // Here too the key lacks the "event" prefix of the class.
    std::int32_t areaCompleteRewardMstId = 0;
    std::int32_t eventId = 0;
    std::int32_t areaId = 0;
    std::int32_t rewardId = 0;
    std::string contents;

    SOLVANE_RECORD(EventAreaCompleteRewardMst, areaCompleteRewardMstId, eventId, areaId, rewardId, contents)
    SOLVANE_PRIMARY_KEY(EventAreaCompleteRewardMst, areaCompleteRewardMstId)
};
class EventAreaCompleteRewardMstTable : public MasterDataTable<EventAreaCompleteRewardMst> {};

// Rewards by accumulated tower event points.
struct TowerRewardMst : PrimaryRecord<TowerRewardMst, std::int32_t> {
    std::int32_t towerRewardMstId = 0;
    std::int32_t eventId = 0;
    // Only the start of a step is stored, unlike the two ends of a ranking band; where a step ends
    // follows from the other rows, not from this one.
    std::int32_t countStart = 0;
    std::int32_t rewardId = 0;
    Solvane::DateTime startTime;
    Solvane::DateTime endTime;

    SOLVANE_RECORD(TowerRewardMst, towerRewardMstId, eventId, countStart, rewardId, startTime, endTime)
    SOLVANE_PRIMARY_KEY(TowerRewardMst, towerRewardMstId)
};
class TowerRewardMstTable : public MasterDataTable<TowerRewardMst> {};

// A mini event and the windows it is shown in.
struct MiniEventScheduleMst : PrimaryRecord<MiniEventScheduleMst, std::int32_t> {
    // Identifies the schedule row, not the event, which is given by eventId.
    std::int32_t miniEventScheduleMstId = 0;
    std::int32_t eventId = 0;
    std::int32_t eventType = 0;
    std::string eventTitle;
    std::string eventMessage;
    std::int32_t targetArea = 0;
    // Read in order, the four times bound three stretches. With days 1, 3, 7 and 9 they are a
    // lead-in from 1 to 3, the event from 3 to 7 and a closing stretch from 7 to 9.
    Solvane::DateTime beforeStartTime;
    Solvane::DateTime eventStartTime;
    Solvane::DateTime eventEndTime;
    Solvane::DateTime afterEndTime;

    SOLVANE_RECORD(MiniEventScheduleMst, miniEventScheduleMstId, eventId, eventType, eventTitle, eventMessage,
                   targetArea, beforeStartTime, eventStartTime, eventEndTime, afterEndTime)
    SOLVANE_PRIMARY_KEY(MiniEventScheduleMst, miniEventScheduleMstId)
};
class MiniEventScheduleMstTable : public MasterDataTable<MiniEventScheduleMst> {};

// Rewards by a mini event's total score.
struct MiniEventTotalScoreMst : PrimaryRecord<MiniEventTotalScoreMst, std::int32_t> {
    std::int32_t miniEventTotalScoreMstId = 0;
    std::int32_t eventId = 0;
    // Kept signed, while ArrivaltotalScore gives it out unsigned. 5000 stays 5000, but a negative
    // value wraps modulo 2^64, so -1 would become the largest threshold there is.
    std::int64_t arrivalTotalScore = 0;
    std::int32_t rewardId = 0;

    // The threshold as the reward steps compare and subtract it: unsigned.
    std::uint64_t ArrivaltotalScore() const { return static_cast<std::uint64_t>(arrivalTotalScore); }

    // Lists the stored member; the unsigned accessor is computed from it and is no field of the
    // record.
    SOLVANE_RECORD(MiniEventTotalScoreMst, miniEventTotalScoreMstId, eventId, arrivalTotalScore, rewardId)
    SOLVANE_PRIMARY_KEY(MiniEventTotalScoreMst, miniEventTotalScoreMstId)
};
class MiniEventTotalScoreMstTable : public MasterDataTable<MiniEventTotalScoreMst> {};

// A score-attack cycle.
struct ScoreAttackCycleMst : PrimaryRecord<ScoreAttackCycleMst, std::int32_t> {
    // The cycle's own key; the row names its stage separately in stageId and carries no eventId.
    std::int32_t scoreAttackCycleMstId = 0;
    std::int32_t stageId = 0;
    std::string contents;
    std::string limitationType;
    Solvane::DateTime startTime;
    Solvane::DateTime endTime;

    SOLVANE_RECORD(ScoreAttackCycleMst, scoreAttackCycleMstId, stageId, contents, limitationType, startTime,
                   endTime)
    SOLVANE_PRIMARY_KEY(ScoreAttackCycleMst, scoreAttackCycleMstId)
};
// One of the three tables of this header that EventMasterTables keeps at hand, with the event runs
// and the boosts.
class ScoreAttackCycleMstTable : public MasterDataTable<ScoreAttackCycleMst> {};

// Rewards by the weekly total score of score attack.
struct WeeklyTotalScoreRewardMst : PrimaryRecord<WeeklyTotalScoreRewardMst, std::int32_t> {
    std::int32_t weeklyTotalScoreRewardMstId = 0;
    // Unsigned and 32 bits wide, so the largest threshold is 4294967295; the mini event's total
    // above has 64 bits.
    std::uint32_t totalScore = 0;
    // Named rewardMstId here but rewardId in HighScoreRewardMst, so code shared by the two reward
    // tables cannot use one member name.
    std::int32_t rewardMstId = 0;
    std::int32_t periodType = 0;
    Solvane::DateTime startTime;
    Solvane::DateTime endTime;

    SOLVANE_RECORD(WeeklyTotalScoreRewardMst, weeklyTotalScoreRewardMstId, totalScore, rewardMstId,
                   periodType, startTime, endTime)
    SOLVANE_PRIMARY_KEY(WeeklyTotalScoreRewardMst, weeklyTotalScoreRewardMstId)
};
class WeeklyTotalScoreRewardMstTable : public MasterDataTable<WeeklyTotalScoreRewardMst> {};

// Rewards by the high score of one score-attack play.
struct HighScoreRewardMst : PrimaryRecord<HighScoreRewardMst, std::int32_t> {
    std::int32_t highScoreRewardMstId = 0;
    // As wide as the weekly threshold and unsigned too, so comparing it with a signed score needs
    // a deliberate conversion.
    std::uint32_t score = 0;
    std::int32_t rewardId = 0;
    Solvane::DateTime startTime;
    Solvane::DateTime endTime;
    // A number, not a bool, and its spelling is the name the record knows the field by, so it must
    // match the list below.
    std::int32_t hasStoped = 0;

    SOLVANE_RECORD(HighScoreRewardMst, highScoreRewardMstId, score, rewardId, startTime, endTime, hasStoped)
    SOLVANE_PRIMARY_KEY(HighScoreRewardMst, highScoreRewardMstId)
};
class HighScoreRewardMstTable : public MasterDataTable<HighScoreRewardMst> {};

}  // namespace Brevant::Data::TypeMap::MasterData
