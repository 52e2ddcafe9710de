#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Brevant::Scenes::Puzzle {
class ScenePuzzle;
}

namespace Brevant::Support {

// The stand-in player's rule on the board, so that the same board always gets the same tap: an idle bomb
// first (the one nearest a macaron while one is on the board, as only a blast breaks it), else a piece of
// the largest linked group (the first such piece in the board's order on a tie). While saving, a group
// short of a bomb's length is left to grow: the largest group of the other members is taken, unless none
// is. The first tutorial's play asks for its own steps instead: while a step wants a group of more than
// ten, the member with the most pieces on the board is left alone to grow, and only once a step wants a
// bomb erased does an idle bomb come first.
class HeadlessPieceTap {
public:
    struct Choice {
        Engine::Vec2 at;
        std::size_t groupSize = 0;
        bool bomb = false;
        std::string What() const;
    };

    // None while the board holds nothing the rule would tap.
    static std::optional<Choice> Choose(const Scenes::Puzzle::ScenePuzzle& scene, bool saving = false);
};

}  // namespace Brevant::Support
