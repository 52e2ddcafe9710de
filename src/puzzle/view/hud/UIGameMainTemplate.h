#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Puzzle {

// The object template of the puzzle's heads-up display, 720 by 1280 layout units on a screen canvas of
// its own: the score, combo and coin counters along the top, the time gauge with the showtime and skill
// meters at the bottom, the mission panel under the counters with its target slots and tower steps, the
// last-seconds countdown in the middle, the macaron bonus gauge, the pause and fan buttons in the top
// corners, the encore and help buttons (hidden) and the two frame pictures. The two skill meters' faces are
// their buttons. Every part is wired to the root's `UIGameMain`, whose button handlers the scene sets;
// pictures are plain colours until the scene gives them its own.
class UIGameMainTemplate {
public:
    static constexpr float Width = 720.0f;
    static constexpr float Height = 1280.0f;
    static constexpr const char* Path = "Puzzle/UIGameMain";

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::Scenes::Puzzle
