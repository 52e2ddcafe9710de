#pragma once

#include <cstdint>

namespace Brevant::Scenes::Puzzle {

// The play events that may boot a support skill.
class SupportSkillDefine {
public:
    enum class EBootTiming : int32_t {
        eTargetCombo = 1,
        eTargetChain = 2,
        eTargetchainLeader = 3,
        eAtCenterSkillBoot = 4,
        eAtBombExplosion = 5,
        eAtFeverEnter = 6,
        eTimesByBegin = 7,
        eTimesForEnd = 8,
        eBetweenFever = 9,
        eBetweenLastBonus = 10,
        eAlways = 11,
        eMax = 12,
    };
};

}  // namespace Brevant::Scenes::Puzzle
