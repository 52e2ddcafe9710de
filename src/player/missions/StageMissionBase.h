#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "player/missions/MissionBase.h"
#include "player/missions/MissionMember.h"

namespace Brevant::App::ClientData {
class Unit;
}

namespace Brevant::App::ClientData::Mission {

// What the stage, secret and extra missions share: a stage's goal read from the record and cached, the
// server's progress text, and the result of the last team check.
class StageMissionBase : public MissionBase {
public:
    using MissionBase::MissionBase;

    std::int32_t StageId() const { return masterData->StageId(); }
    std::string Description() const override { return masterData->Contents(); }
    EActionType ActionType() const { return masterData->Target().ToType(); }
    MissionLimitation::Rule::Type RestrictionType() const { return masterData->LimitationType().ToType(); }
    const MissionLimitation& Limitation() const { return masterData->LimitationType(); }
    std::shared_ptr<ItemMst> RewardItemMaster() const override { return masterData->Reward(); }
    std::int32_t RewardCount() const override { return masterData->RewardNum(); }
    std::int64_t ProgressMax() const override;
    float PreviousProgressRate() const override;
    bool IsCharrenged() const { return true; }

    void SetProgressFromAction(std::string_view actionData) { applyActionText(actionData, marksPlayed()); }
    // Tests the team against the mission's members rule and keeps the answer.
    void SetValidateUnit(const MissionTeam& team);
    void SetValidateUnit(const Unit& unit);

protected:
    StageMissionBase(const StageMissionBase& other) : MissionBase(other), teamValid(other.teamValid) {}

    // Whether a progress text tells that the mission was played; the secret kind learns it otherwise.
    virtual bool marksPlayed() const { return true; }

    bool teamValid = false;

private:
    mutable std::int64_t cachedMax = -1;
};

}  // namespace Brevant::App::ClientData::Mission
