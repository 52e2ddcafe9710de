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
    static constexpr float RowSpacing = 6.0f;
    // The mission list (100) and the five rows of 48, with the spacing between them.
    static constexpr float Height = 100.0f + 5 * 48.0f + 5 * RowSpacing;
    static constexpr int TowerSteps = 3;

    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> MakeMissionRow();
};

}  // namespace Brevant::Scenes::Puzzle
