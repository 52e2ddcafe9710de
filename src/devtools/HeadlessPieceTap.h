#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Brevant::Scenes::Puzzle {
class ScenePuzzle;
}

namespace Brevant::Support {

// The stand-in player's rule on the board: a piece of the largest linked group (the first such piece in
// the board's order on a tie), so that the same board always gets the same tap. The first tutorial's
// play asks for more, step by step: while a step wants a group of more than ten, the member with the
// most pieces on the board is left alone to grow, and once a step wants a bomb erased, an idle bomb
// comes first.
class HeadlessPieceTap {
public:
    struct Choice {
        Engine::Vec2 at;
        std::size_t groupSize = 0;
        bool bomb = false;
        std::string What() const;
    };

    // None while the board holds nothing the rule would tap.
    static std::optional<Choice> Choose(const Scenes::Puzzle::ScenePuzzle& scene);
};

}  // namespace Brevant::Support
