#pragma once

#include "player/skills/SupportSkill.h"

namespace Brevant::App::ClientData {

// Which firings of a play's event the support-skill manager runs first.
struct SupportSkillTypeExtension {
    static SupportSkill::BootGroup GetBootGroup(SupportSkill::EffectType effectType) {
        return effectType == SupportSkill::EffectType::RandomErase ? SupportSkill::BootGroup::Later
                                                                   : SupportSkill::BootGroup::Immediate;
    }
};

}  // namespace Brevant::App::ClientData
