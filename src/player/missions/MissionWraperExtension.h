#pragma once

#include "player/missions/MissionMember.h"
#include "player/missions/MissionWraper.h"

namespace Brevant::App::ClientData {
class Unit;
}

namespace Brevant::App::ClientData::Mission {

// Whether a team may count toward a mission: every member meets the All rule with no character twice,
// the leader meets the Leader rule, one support meets the Support rule, and one member the Target rule.
class MissionWraperExtension {
public:
    static bool IsValidate(const MissionWraper& record, const MissionTeam& team);
    // The player's team, each member judged by its member row; an empty position, or a member without
    // its row, is judged with every value 0.
    static bool IsValidate(const MissionWraper& record, const Unit& unit);
    static MissionTeam TeamOf(const Unit& unit);
};

}  // namespace Brevant::App::ClientData::Mission
