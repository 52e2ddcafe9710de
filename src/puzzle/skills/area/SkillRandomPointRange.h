#pragma once

#include "puzzle/skills/SkillExecutor.h"

namespace Brevant::Scenes::Puzzle {

// Erases the pieces around `num` random points of the field, each piece once, scores the erase and
// refills the board. The points come from a generator of their own seeded with the frame counter, so
// two uses in one frame draw the same points and the play's draws stay as they are.
class SkillRandomPointRange : public SkillExecutor {
private:
    Engine::Routine skillExecution() override;
    std::vector<BlockItem*> pickAroundPoints() const;
};

}  // namespace Brevant::Scenes::Puzzle
