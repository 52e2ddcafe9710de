#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/Math.h"

namespace Brevant::Scenes::Puzzle {
class ScenePuzzle;
}

namespace Brevant::Support {

// The stand-in player's rule on the board: a piece of the largest linked group (the first such piece in
// the board's order on a tie), so that the same board always gets the same tap.
class HeadlessPieceTap {
public:
    struct Choice {
        Engine::Vec2 at;
        std::size_t groupSize = 0;
    };

    // None while the board holds no group that can be tapped.
    static std::optional<Choice> Choose(const Scenes::Puzzle::ScenePuzzle& scene);
};

}  // namespace Brevant::Support
