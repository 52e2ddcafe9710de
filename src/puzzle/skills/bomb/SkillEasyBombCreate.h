#pragma once

#include "puzzle/skills/bomb/SkillTimedMode.h"

namespace Brevant::Scenes::Puzzle {

// For its effect time, a chain `enableCount` pieces shorter than usual leaves a bomb.
class SkillEasyBombCreate : public SkillTimedMode {
private:
    void modeOn() override;
    void modeOff() override;
};

}  // namespace Brevant::Scenes::Puzzle
