#pragma once

#include "player/missions/MissionMember.h"
#include "player/missions/MissionWraper.h"

namespace Brevant::App::ClientData::Mission {

// Whether a team may count toward a mission: every member meets the All rule with no character twice,
// the leader meets the Leader rule, one support meets the Support rule, and one member the Target rule.
class MissionWraperExtension {
public:
    static bool IsValidate(const MissionWraper& record, const MissionTeam& team);
};

}  // namespace Brevant::App::ClientData::Mission
