#pragma once

#include "puzzle/skills/SkillExecutor.h"

namespace Brevant::Scenes::Puzzle {

// Erases every piece of the `num` + 1 most numerous members, scores them and fills the board up again.
class SkillDeleteMostType : public SkillExecutor {
private:
    Engine::Routine skillExecution() override;
    std::vector<BlockItem*> rank(int32_t index) const;
    int32_t missingPieces() const;
};

}  // namespace Brevant::Scenes::Puzzle
