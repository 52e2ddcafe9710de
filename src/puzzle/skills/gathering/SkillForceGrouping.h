#pragma once

#include "puzzle/skills/SkillExecutor.h"

namespace Brevant::Scenes::Puzzle {

// The picked pieces are pinned where they stand for good and may link with any member; every such
// piece on the board is then re-linked by nearest distance.
class SkillForceGrouping : public SkillExecutor {
private:
    Engine::Routine skillExecution() override;
    void linkAcrossMembers() const;
};

}  // namespace Brevant::Scenes::Puzzle
