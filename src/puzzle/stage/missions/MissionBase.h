#pragma once

#include "player/missions/MissionActionTarget.h"

namespace Brevant::Scenes::Puzzle {

// What the mission model counts. The play's events carry the mission model's own action kinds, so an
// event and the mission it feeds always agree on what a number means.
class MissionBase {
public:
    using EActionType = App::ClientData::Mission::MissionActionTarget::Type;
};

}  // namespace Brevant::Scenes::Puzzle
