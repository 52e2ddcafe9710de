#pragma once

#include "puzzle/skills/SkillExecutor.h"

namespace Brevant::Scenes::Puzzle {

// The pieces the pick-up shape selects become the first target member's, with the induced-explosion
// attribute of the run's radius.
class SkillAddCausingExpAttr : public SkillExecutor {
private:
    Engine::Routine skillExecution() override;
    void convert(const std::vector<BlockItem*>& picked) const;
};

}  // namespace Brevant::Scenes::Puzzle
