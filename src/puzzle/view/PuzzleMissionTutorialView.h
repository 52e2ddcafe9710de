#pragma once

#include <functional>
#include <vector>

#include "player/tutorial/TutorialPopup.h"

namespace Brevant::Scenes::Puzzle {

// The help panel of the tutorial plays as the board reaches it: the step it shows, whether it is open,
// and the two actions it is given (the pieces' physics switch and a recheck of the step's goal). Until
// the presentation draws it, it keeps what it was asked to show, so the board's wiring shows.
class PuzzleMissionTutorialView {
public:
    using TutorialPopup = App::ClientData::TutorialPopup;

    std::function<void(bool)> SetEnablePhysics;
    std::function<void()> RecheckStep;

    void Show(TutorialPopup step) { shown_.push_back(step); }
    bool IsOpen() const { return isOpen_; }
    void SetIsOpen(bool open) { isOpen_ = open; }
    const std::vector<TutorialPopup>& Shown() const { return shown_; }

private:
    std::vector<TutorialPopup> shown_;
    bool isOpen_ = false;
};

}  // namespace Brevant::Scenes::Puzzle
