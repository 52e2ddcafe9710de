#pragma once

#include "puzzle/skills/conversion/SkillConversion.h"

namespace Brevant::Scenes::Puzzle {

// The pieces the pick-up shape selects become the leader's; pieces with an attribute are never picked.
class SkillTypeChange : public SkillConversion {
private:
    Engine::Routine skillExecution() override;
};

}  // namespace Brevant::Scenes::Puzzle
