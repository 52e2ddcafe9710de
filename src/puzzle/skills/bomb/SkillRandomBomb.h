#pragma once

#include "puzzle/skills/SkillExecutor.h"

namespace Brevant::Scenes::Puzzle {

// Randomly drawn pieces (inside the board pattern when there is one) become bombs of the forced kind,
// or each of a kind of its own.
class SkillRandomBomb : public SkillExecutor {
private:
    Engine::Routine skillExecution() override;
    void toBombs(const std::vector<BlockItem*>& picked) const;
};

}  // namespace Brevant::Scenes::Puzzle
