#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/Record.h"

namespace Brevant::Data::TypeMap::GameResult {

// The event bonuses of a play's members: the three team members, then the helper.
struct EventData {
    struct Bonus {
        std::int32_t effect = 0;       // 0 or less: none
        std::int32_t memberMstId = 0;  // filled on the client, by FormatMember

        SOLVANE_RECORD(Bonus, effect, memberMstId)
    };
    struct MacaronMissionData;
    struct MacaronData;
    struct MacaronResult;
    struct BonusStageData;
    struct TowerStageData;
    struct Macaron;
    struct Tower;

    std::vector<Bonus> member;

    // Names the first four bonuses after the play's members: the team's three in order, then the
    // helper's.
    void FormatMember(const std::array<std::int32_t, 4>& memberMstIds);
    // The team members' bonuses that give anything; never the helper's.
    std::vector<Bonus> GetMemberBonus() const;
    // The helper's bonus when it gives anything.
    std::optional<Bonus> GetHelperBonus() const;

    SOLVANE_RECORD(EventData, member)
};

struct EventData::MacaronMissionData {
    std::int32_t memberBonus = 0;
    std::int32_t baseMacaron = 0;
    std::int32_t resultMacaron = 0;
    std::int32_t chanceTimeRate = 0;
    bool isExtraPeriod = false;

    SOLVANE_RECORD(MacaronMissionData, memberBonus, baseMacaron, resultMacaron, chanceTimeRate, isExtraPeriod)
};

struct EventData::MacaronData {
    std::int32_t before = 0;
    std::int32_t after = 0;

    SOLVANE_RECORD(MacaronData, before, after)
};

struct EventData::MacaronResult {
    std::int32_t missionId = 0;
    MacaronData macaron;
    bool isClear = false;

    SOLVANE_RECORD(MacaronResult, missionId, macaron, isClear)
};

struct EventData::BonusStageData {
    std::int32_t missionId = 0;
    MacaronData macaron;
    bool isClear = false;
    std::int32_t rewardId = 0;

    SOLVANE_RECORD(BonusStageData, missionId, macaron, isClear, rewardId)
};

struct EventData::TowerStageData {
    std::int32_t missionNeed = 0;
    std::int32_t progressBase = 0;
    std::int32_t missionProgress = 0;
    std::int32_t missionEffectValue = 0;
    bool isAreaComplete = false;
    bool isAreaCompleteShow = false;
    std::int32_t baseStep = 0;
    std::optional<std::vector<std::int32_t>> clearStepList;
    std::vector<std::int32_t> towerRewardMstId;
    std::int32_t completeItemMstId = 0;
    std::int32_t completeItemNum = 0;
    std::string completeItemName;
    bool isHard = false;
    std::int32_t totalStarNum = 0;

    // Steps were cleared and no area-complete notice is still to be shown.
    bool isClear() const { return clearStepList && !clearStepList->empty() && !isAreaCompleteShow; }

    SOLVANE_RECORD(TowerStageData, missionNeed, progressBase, missionProgress, missionEffectValue,
                   isAreaComplete, isAreaCompleteShow, baseStep, clearStepList, towerRewardMstId,
                   completeItemMstId, completeItemNum, completeItemName, isHard, totalStarNum)
};

struct EventData::Macaron : EventData {
    MacaronMissionData macaron;
    std::vector<MacaronResult> eventResult;
    std::vector<BonusStageData> bonusResult;

    SOLVANE_RECORD_DERIVED(Macaron, EventData, macaron, eventResult, bonusResult)
};

struct EventData::Tower : EventData {
    std::int32_t missionId = 0;
    TowerStageData stage;

    SOLVANE_RECORD_DERIVED(Tower, EventData, missionId, stage)
};

}  // namespace Brevant::Data::TypeMap::GameResult
