#pragma once

#include <array>
#include <cstdint>

#include "player/skills/SupportSkill.h"

namespace Brevant::Scenes::Puzzle {

// The play events that may boot a support skill, how a booted skill acts, and the order in which the
// skills booted by one event start.
class SupportSkillDefine {
public:
    using EffectType = App::ClientData::SupportSkill::EffectType;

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

    // `ePassive` kinds change the board and stop the play's clocks while they act; `eContinuously` kinds
    // raise a rate or a counter for a while.
    enum class EBootType : int32_t { ePassive = 1, eContinuously = 2, eMax = 3 };
    // How a skill's HUD icon is told to show or hide.
    enum class EAnimState : int32_t { Disactive = 0, Active = 1 };

    static constexpr std::array<EffectType, 15> BootPriority{
        EffectType::ComboJudgement, EffectType::ScorePlus,      EffectType::ChargeLeader,
        EffectType::CoinUp,         EffectType::BombRange,      EffectType::ChainDistanceExp,
        EffectType::ComboPlus,      EffectType::FeverPlus,      EffectType::SkillGagePlus,
        EffectType::RandomErase,    EffectType::Metamorphose,   EffectType::CreateBomb,
        EffectType::CreateTimeBomb, EffectType::CreateCoinBomb, EffectType::CreateScoreBomb,
    };

    // The type's place in BootPriority, from 1; -1 for a type it does not list.
    static constexpr int32_t PriorityOf(EffectType type) {
        for (size_t i = 0; i < BootPriority.size(); ++i) {
            if (BootPriority[i] == type) {
                return static_cast<int32_t>(i) + 1;
            }
        }
        return -1;
    }
};

}  // namespace Brevant::Scenes::Puzzle
