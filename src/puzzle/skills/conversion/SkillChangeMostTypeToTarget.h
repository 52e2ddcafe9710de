#pragma once

#include <vector>

#include "puzzle/skills/conversion/SkillConversion.h"

namespace Brevant::Scenes::Puzzle {

// Every piece of the `num` + 1 most numerous members other than the leader, and of the leader when
// the board holds fewer, becomes the first target member's.
class SkillChangeMostTypeToTarget : public SkillConversion {
private:
    Engine::Routine skillExecution() override;
    std::vector<BlockItem*> mostNonLeaderPieces() const;
};

}  // namespace Brevant::Scenes::Puzzle
