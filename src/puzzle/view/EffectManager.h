#pragma once

#include <cstdint>

namespace Brevant::Scenes::Puzzle {

// The puzzle's effect pools as the board names them: the kinds of erase and skill-emphasis effect its
// hooks raise. The pools themselves come with the presentation.
class EffectManager {
public:
    enum class E_Effect : int32_t {
        eExplosion_Normal = 0,
        eExplosion_Normal2 = 13,
        eExplosion_Normal3 = 14,
        eExplosion_Normal4 = 15,
        eExplosion_Normal5 = 16,
        macaronHit = 19,
        macaronExplosion = 20,
    };
    enum class E_SkillEmphasisEffect : int32_t { eRandomPickup = 9, eWaterRing = 10 };
};

}  // namespace Brevant::Scenes::Puzzle
