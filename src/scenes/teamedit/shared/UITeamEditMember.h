#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Component.h"
#include "foundation/defines/GameDefine.h"
#include "player/teams/Unit.h"

namespace Brevant::Scenes::TeamEdit {

// One of a team's three member slots on the team edit page, as a drop finds it: which position it is
// and which member it shows. Its drop area is a child object tagged UIUnitEditModel::SwapTargetTag.
class UITeamEditMember : public Engine::Component {
public:
    static constexpr std::int32_t CardSlotNum = 3;
    // A card slot without a card, or a card without a passive skill.
    static constexpr const char* NoCardText = "---";

    // What the score texts show: with a team bonus of 1 % or more the score after the bonus, its text
    // tweened in; below that the plain score.
    struct Score {
        bool bonusShown = false;
        std::int32_t shown = 0;
    };
    static Score ScoreFor(std::int32_t score, std::int32_t bonusPercent);

    using CardSlots = std::array<const App::ClientData::UserCard*, CardSlotNum>;
    // The position's cards by their card slot, slot id 1 to 3; a card naming another slot is left out
    // rather than placed out of bounds.
    static CardSlots CardsBySlot(const App::ClientData::Unit::CardList& cards);

    // 0 the leader, 1 the first support, 2 the second support.
    std::int32_t MemberIndex = 0;
    // 0 while the slot shows nobody.
    std::int32_t MemberId = 0;
};

}  // namespace Brevant::Scenes::TeamEdit
