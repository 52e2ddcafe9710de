#pragma once

#include <cstdint>

#include "puzzle/skills/bomb/SkillTimedMode.h"

namespace Brevant::Scenes::Puzzle {

// For its effect time a single piece can be erased and taps repeat; the end puts back the chain
// minimum it found at its start, whatever changed it meanwhile.
class SkillEasyChain : public SkillTimedMode {
private:
    void modeOn() override;
    void modeOff() override;

    int32_t rememberedChainNum_ = 0;
};

}  // namespace Brevant::Scenes::Puzzle
