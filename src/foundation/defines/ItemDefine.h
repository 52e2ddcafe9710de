/*
 * Gives each item kind a fixed 32-bit number; the numbering has gaps (10 is unused, and 101
 * follows 12), so a value can't serve directly as an array index.
 */
#pragma once

#include <cstdint>

namespace Brevant::Define {

class ItemDefine {
public:
    // Item kinds of rewards, presents and costs.
    enum class ECategory : int32_t {
        None = 0,
        Coin = 1,
        Heart = 2,
        Puzzle = 3,
        CenterSkillUp = 4,
        TicketLevelUp = 5,
        Jewel = 6,
        EncoreTicket = 7,
        FollowerBoostTicket = 8,
        GachaTicket = 9,
        Medal = 11,
        StrengthTicket = 12,
        RewardCard = 101,
        GachaCard = 102,
        Member = 213,
        MemberSkill = 214,
    };
};

}  // namespace Brevant::Define
