#pragma once

#include "puzzle/skills/SkillExecutor.h"

namespace Brevant::Scenes::Puzzle {

// What the timed kinds share: after the effect wait (held while the pause popup is open) the play
// goes on with the kind's mode on for the effect time (held while a support skill's direction runs,
// cut short when the looping effect is discarded), then the mode goes off.
class SkillTimedMode : public SkillExecutor {
protected:
    // The kind's mode; `modeOn` also opens the play clock (`openPlayClock`) at its own point.
    virtual void modeOn() = 0;
    virtual void modeOff() = 0;
    static void openPlayClock();

private:
    Engine::Routine skillExecution() override;
};

}  // namespace Brevant::Scenes::Puzzle
