#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/time/DateTime.h"
#include "player/missions/MissionActionTarget.h"
#include "player/missions/MissionLimitation.h"
#include "player/missions/MissionWraper.h"
#include "services/game/GamePrepareMessages.h"
#include "storage/master/EventMasters.h"
#include "storage/master/ItemMasters.h"

namespace Brevant::App::ClientData {
class Unit;
}

namespace Brevant::App::ClientData {

// One tower mission: up to three steps counting the same value toward rising targets, and the
// player's progress as the tower prepare reports it. A hard area's missions are rows of their own
// whose area is the area number + 100.
class EventTowerMission {
public:
    using ActionTarget = Mission::MissionActionTarget;
    using Row = Data::TypeMap::MasterData::EventMissionTowerMst;
    using Prepare = Data::TypeMap::Game::GameTowerEventPrepareRes;
    // The step a value reaches.
    enum class ClearLevel : std::int32_t { None = 0, First = 1, Second = 2, Third = 3 };

    // Nothing for a row whose JSON texts do not read; the reason is in the error log with the row's key.
    static std::shared_ptr<EventTowerMission> FromMst(const Row& row);

    std::int32_t EventId = 0;
    std::int32_t AreaId = 0;
    std::int32_t MissionId = 0;
    std::int32_t PeriodCount = 0;
    Mission::MissionLimitation Limitation;
    ActionTarget::Type ActionType = ActionTarget::Type::None;
    std::int32_t RewardId1 = 0;
    std::int32_t RewardId2 = 0;
    std::int32_t RewardId3 = 0;
    std::int64_t NecessaryCount1 = 0;
    std::int64_t NecessaryCount2 = 0;
    std::int64_t NecessaryCount3 = 0;
    bool IsTreasure = false;
    std::string Comment;
    Solvane::DateTime ReleaseStartTime;
    Solvane::DateTime ReleaseEndTime;
    Row Mst;
    bool IsClear = false;
    std::int32_t Step = 0;
    std::int64_t ProgressNow = 0;
    bool IsCompleteHard = false;
    std::int32_t StepNumClearHard = 0;
    std::int32_t StepNumMaxHard = 0;
    bool IsHard = false;
    std::int32_t TotalEventPoint = 0;
    bool IsSatisfyLimitation = false;

    bool IsFirstPlay() const { return isFirstPlay; }
    const Mission::MissionWraper& MissionMst() const { return *masterData; }
    Mission::MissionWraper::PeriodType PeriodType() const {
        return static_cast<Mission::MissionWraper::PeriodType>(PeriodCount);
    }
    // The puzzle reads the shortest chain of a chain-count goal from it.
    const ActionTarget& ActionTarget1() const { return actionTarget1; }
    // The puzzle shows the event's macaron pieces when the last step counts macarons.
    const ActionTarget& ActionTarget3() const { return actionTarget3; }

    // The last step's reward, looked up once; 0 without a reward row.
    std::int32_t ItemMstId() const;
    std::int32_t CardMstId() const;
    std::int32_t ItemCount() const;

    // Empty for a step the row does not have.
    std::string StepComment1() const { return stepComment(Mst.actionTarget1, NecessaryCount1); }
    std::string StepComment2() const { return stepComment(Mst.actionTarget2, NecessaryCount2); }
    std::string StepComment3() const { return stepComment(Mst.actionTarget3, NecessaryCount3); }
    std::string GetFormattedComment(std::int64_t value) const;
    // A value in groups of four digits with the ten-thousands and hundred-millions words, the lowest
    // group dropped, then the points unit; groups past the last word stay plain digits.
    static std::string toKansuji(std::int64_t n);
    // Unsigned, as the puzzle counts: a step with no target is reached by any value.
    ClearLevel GetClearLevel(std::uint64_t value) const;

    void SetProgressFromAction(const Prepare::UserMission& entry);
    void SetHardModeMission(const Prepare::HardModeMission& entry);
    void SetValidateUnit(const Unit& team);
    void SetTotalEventPoint(std::int32_t total) { TotalEventPoint = total; }

private:
    std::string stepComment(const std::string& targetText, std::int64_t value) const {
        return targetText.empty() ? std::string() : GetFormattedComment(value);
    }
    const Data::TypeMap::MasterData::RewardMst* lastReward() const;

    ActionTarget actionTarget1;
    ActionTarget actionTarget2;
    ActionTarget actionTarget3;
    bool isFirstPlay = true;
    mutable std::shared_ptr<Data::TypeMap::MasterData::RewardMst> cachedRewardMst;
    Mission::MissionWraper::Record masterData;
};

}  // namespace Brevant::App::ClientData
