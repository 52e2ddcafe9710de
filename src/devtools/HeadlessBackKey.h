#pragma once

#include <cstdint>
#include <functional>

namespace Brevant::Support {

// A tour's visit of Home's back key, once a run, before the stand-in player leaves Home: once Home's
// start-up popups are through and the key would reach Home, it presses the device's back key as a
// player would, waits while the tour takes the dialog that asks whether to return to the title, and
// taps its no (the player's own taps answer a dialog yes, which would leave for the title). A popup over Home is left to the player's taps; Home with
// nothing over it waits for the step, so that the play button is not tapped before it.
class HeadlessBackKey {
public:
    // Frames the press is given to open the dialog, and the tap to close it, before either is made again.
    static constexpr std::int64_t AnswerFrames = 60;

    // Whether the step acted this frame or holds the player's taps; false once it is done and while a
    // popup over Home wants the player. tourHolds is the tour's answer for the screen shown: whether it
    // still waits to take it.
    bool Step(const std::function<bool()>& tourHolds);

private:
    enum class Stage { ask, asked, answered, done };

    bool ask();
    bool answer(const std::function<bool()>& tourHolds);
    bool closing();
    void press(Stage next);

    Stage stage = Stage::ask;
    // Frames spent in the stage.
    std::int64_t frames = 0;
};

}  // namespace Brevant::Support
