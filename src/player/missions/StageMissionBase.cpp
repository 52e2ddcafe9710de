/*
 * Works out a stage mission's goal and the share of it reached before, and keeps whether a team or
 * a unit meets the mission's rule.
 */
#include "player/missions/StageMissionBase.h"

#include "player/missions/MissionWraperExtension.h"

namespace Brevant::App::ClientData::Mission {

std::int64_t StageMissionBase::ProgressMax() const {
    // A negative cache means the goal was not read yet, so a goal of 0 is kept as well.
    if (cachedMax < 0) {
        cachedMax = masterData->Target().GetMax();
    }
    return cachedMax;
}

float StageMissionBase::PreviousProgressRate() const {
    const std::int64_t max = ProgressMax();
    // A goal of 0 or less counts as fully reached, which also keeps the division away from zero.
    return max <= 0 ? 1.0F : static_cast<float>(PreviousProgress()) / static_cast<float>(max);
}

void StageMissionBase::SetValidateUnit(const MissionTeam& team) {
    teamValid = MissionWraperExtension::IsValidate(*masterData, team);
}

void StageMissionBase::SetValidateUnit(const Unit& unit) {
    teamValid = MissionWraperExtension::IsValidate(*masterData, unit);
}

}  // namespace Brevant::App::ClientData::Mission
