#pragma once

#include "puzzle/skills/SkillExecutor.h"

namespace Brevant::Scenes::Puzzle {

// Erases the pieces its pick-up shape selects, scores them, and refills the board with the erase's
// bomb and forced bombs among the new pieces.
class SkillDelete : public SkillExecutor {
private:
    Engine::Routine skillExecution() override;
};

}  // namespace Brevant::Scenes::Puzzle
