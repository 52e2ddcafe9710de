#pragma once

#include "puzzle/skills/conversion/SkillConversion.h"

namespace Brevant::Scenes::Puzzle {

// The pieces of the target members become the most numerous other member's.
class SkillChangeToMostType : public SkillConversion {
private:
    Engine::Routine skillExecution() override;
    Conversion mostOtherMember() const;
};

}  // namespace Brevant::Scenes::Puzzle
