#pragma once

#include "puzzle/skills/bomb/SkillTimedMode.h"

namespace Brevant::Scenes::Puzzle {

// For its effect time, every erased piece sets off an induced explosion of the run's radius; at the
// end the radius is the option's again and the board is topped up.
class SkillCausingExplosion : public SkillTimedMode {
private:
    void modeOn() override;
    void modeOff() override;
};

}  // namespace Brevant::Scenes::Puzzle
