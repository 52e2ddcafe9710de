#pragma once

#include <string>

namespace Brevant::Scenes::Puzzle {

// What the developer overlay shows of one frame of the play; the overlay adds the figures of the
// process it reads itself (memory, frame rate and frame time).
struct PuzzleDebugFigures {
    float comboRestTime = 0.0f;
    float comboRate = 0.0f;
    float comboLength = 0.0f;
    std::string text;
};

}  // namespace Brevant::Scenes::Puzzle
