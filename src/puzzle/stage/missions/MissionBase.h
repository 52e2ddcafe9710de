#pragma once

#include <cstdint>

namespace Brevant::Scenes::Puzzle {

// What the mission model counts. So far only the action kinds the play's events carry; the play
// reports through them, so they live here below the mission model, which reads them too.
class MissionBase {
public:
    enum class EActionType : int32_t {
        None = 0,
        Score = 1,
        Gold = 2,
        Combo = 3,
        Chain = 4,
        ShowTime = 5,
        Skill = 6,
        EraseAll = 7,
        EraseLeader = 8,
        EraseTarget = 9,
        BombAll = 10,
        BombTime = 11,
        BombScore = 12,
        BombGold = 13,
        ChainCount = 14,
        Macaron = 15,
    };
};

}  // namespace Brevant::Scenes::Puzzle
