#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Brevant::UI {
class UIButton;
}

namespace Brevant::Support {

// Stands in for the player of a run without a screen: it taps, through pointer events at the button's
// middle, what a player taps to get from the title into the game (the front dialog's Yes, else the
// title's start), once the button is the front-most thing there, and writes the loading screen's
// progress and its intro movie into the log as they change.
class HeadlessPlayer : public Engine::Component {
public:
    // Seconds of real time between two taps, so that a dialog's entry ends before its next tap.
    static constexpr double TapInterval = 1.0;

    // The player, on an object that outlives every scene.
    static HeadlessPlayer* Start();

protected:
    void OnUpdate() override;

private:
    UI::UIButton* nextButton() const;
    void reportProgress();

    double lastTap = -TapInterval;
    // A finger is down on this point and lifts in the next frame.
    bool fingerDown = false;
    float fingerX = 0.0f;
    float fingerY = 0.0f;
    std::string shownProgress;
    bool movieShown = false;
};

}  // namespace Brevant::Support
