#pragma once

#include "puzzle/skills/bomb/SkillTimedMode.h"

namespace Brevant::Scenes::Puzzle {

// For its effect time, new pieces come out as bombs with the run's chance, of its forced kind.
class SkillAppearBomb : public SkillTimedMode {
public:
    void Dispose() override;

private:
    void modeOn() override;
    void modeOff() override;
};

}  // namespace Brevant::Scenes::Puzzle
