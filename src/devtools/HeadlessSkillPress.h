#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Brevant::Scenes::Puzzle {
class ScenePuzzle;
}

namespace Brevant::Support {

// The stand-in player's rule on the display's skill buttons: as soon as a meter shows full with its button
// lit and no skill is playing, the button under it, the leader's before the special skill's. What a player
// sees decides: the meter's fill, the button's ready face and whether a finger would reach it; the play
// itself then holds a press back while its own guards do.
class HeadlessSkillPress {
public:
    struct Choice {
        Engine::Vec2 at;
        std::string name;
    };

    // None while neither meter is full or a skill plays.
    static std::optional<Choice> Choose(const Scenes::Puzzle::ScenePuzzle& scene);
};

}  // namespace Brevant::Support
