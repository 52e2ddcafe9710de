#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Puzzle {

// The object templates of the pause popup ("Puzzle/Popup/UIPopupPause"): the mission list over three
// volume rows (sliders of 0 to 10 in whole steps, the value beside each) and the two option toggles with
// their labels, every control bound to its handler; and the mission row with its tower steps and the
// fill pictures of its levels. Pictures are plain colours until content gives its own.
class UIPopupPauseTemplate {
public:
    static constexpr float Width = 560.0f;
    static constexpr int TowerSteps = 3;

    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> MakeMissionRow();
};

}  // namespace Brevant::Scenes::Puzzle
