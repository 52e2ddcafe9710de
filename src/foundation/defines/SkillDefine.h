#pragma once

#include <cstdint>

namespace Brevant::Scenes::Puzzle {

// The active-skill kinds and whose skill a skill is.
class SkillDefine {
public:
    enum class ESkillType : int32_t {
        eDelete = 0,
        eTypeChange = 1,
        eToBombRandom = 2,
        eBombToSupplyTarget = 3,
        ePhysicsStop = 4,
        eReCollect = 5,
        eEraseLeader = 6,
        eEasyBombCreate = 7,
        eEasyChain = 8,
        eForceGrouping = 9,
        eCausingExplosion = 10,
        eAddCausingExpAttr = 11,
        eRandomPointRange = 12,
        eChangeToMostType = 13,
        eDeleteMostType = 14,
        eChangeMostTypeTarget = 15,
        eEraseLeadeDistraction = 16,
        eTimerGain = 100,
    };
    enum class Category : int32_t { Tumbleon = 0, Special = 1 };

    // From this skill level a skill's boot effect shows its second variant.
    static constexpr int32_t SkillEfxExpandLevel = 5;
};

}  // namespace Brevant::Scenes::Puzzle
