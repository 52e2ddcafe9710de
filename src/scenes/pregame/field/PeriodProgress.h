#pragma once

#include "engine/core/Ref.h"
#include "engine/widgets/SliderWidget.h"
#include "scenes/pregame/field/ProgressLabels.h"

namespace Brevant::App::PreGame {

// The progress of a mission counted over all plays: a bar with the value and the goal.
struct PeriodProgress {
    void Hide();

    Engine::Ref<Engine::SliderWidget> slider;
    ProgressLabels labels;
};

}  // namespace Brevant::App::PreGame
