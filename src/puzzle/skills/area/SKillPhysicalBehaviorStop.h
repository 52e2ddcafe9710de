#pragma once

#include <vector>

#include "puzzle/skills/SkillExecutor.h"

namespace Brevant::Scenes::Puzzle {

// The board freeze: for its effect time every piece stands still, the play's timers hold, and taps
// only mark the pieces they erase; the thaw erases the marked pieces at once, scores them without
// adding to the combo and refills them, per former group when the run divides its chains.
class SKillPhysicalBehaviorStop : public SkillExecutor {
private:
    Engine::Routine skillExecution() override;
    void freeze() const;
    void thaw();
    void setBodies(bool isStatic) const;
    void eraseMarked(const std::vector<BlockItem*>& marked);
    void refill(const std::vector<BlockItem*>& marked) const;
};

}  // namespace Brevant::Scenes::Puzzle
