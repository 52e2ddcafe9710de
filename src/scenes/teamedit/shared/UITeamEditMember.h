#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Brevant::Scenes::TeamEdit {

// One of a team's three member slots on the team edit page, as a drop finds it: which position it is
// and which member it shows. Its drop area is a child object tagged UIUnitEditModel::SwapTargetTag.
class UITeamEditMember : public Engine::Component {
public:
    // 0 the leader, 1 the first support, 2 the second support.
    std::int32_t MemberIndex = 0;
    // 0 while the slot shows nobody.
    std::int32_t MemberId = 0;
};

}  // namespace Brevant::Scenes::TeamEdit
