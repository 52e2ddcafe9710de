#pragma once

#include <cstdint>

#include "puzzle/skills/SupportSkillDefine.h"

namespace Brevant::Scenes::Puzzle {

// The runner of the team's support skills. So far it registers no skill, so a play event boots none.
class SupportSkillManager {
public:
    static SupportSkillManager& Instance();

    void UpdateBootConditions(SupportSkillDefine::EBootTiming /*timing*/, int64_t /*value*/) {}
};

}  // namespace Brevant::Scenes::Puzzle
