#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Brevant::Scenes::Puzzle {

class ScenePuzzle;

// The buttons of the display and its popups that a play is given, by the names a recorded play keeps:
// the three play buttons, the pause button and the pause popup's two, and the encore offer's two.
class PlayPresses {
public:
    static constexpr std::array<std::string_view, 8> Names{"skill", "special", "fan",       "pause",
                                                           "resume", "retire",  "encoreYes", "encoreNo"};

    static bool IsKnown(std::string_view name);
    // Presses the button of that name; false, and nothing pressed, for a name it does not know.
    static bool Press(ScenePuzzle& scene, std::string_view name);
};

}  // namespace Brevant::Scenes::Puzzle
