#pragma once

#include "engine/scene/Component.h"
#include "player/tutorial/TutorialStep.h"

namespace Brevant::UI {

// Marks a button as the one a step of the beginner tutorial leaves enabled.
class TutorialMarker : public Engine::Component {
public:
    using TutorialStep = App::ClientData::TutorialStep;

    // A marker without a step, and the step after the tutorial, match nothing.
    bool IsMatch(TutorialStep step, int index) const {
        return step == employedTutorialStep && step != TutorialStep::End &&
               employedTutorialStep != TutorialStep::None && index == subStep;
    }

    TutorialStep employedTutorialStep = TutorialStep::None;
    int subStep = 0;
};

}  // namespace Brevant::UI
