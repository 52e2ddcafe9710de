#pragma once

#include <cstdint>
#include <functional>

namespace Brevant::Support {

// A tour's hold of Home's leader, once a run, before the stand-in player leaves Home: once Home's
// start-up popups are through and its team stands, it puts a finger on the leader's model and keeps it
// there until the member panel opens, waits while the tour takes the panel, and taps its close.
class HeadlessMemberHold {
public:
    // Frames a hold is given to open the panel, and a tap to close it, before either is made again.
    static constexpr std::int64_t HoldFrames = 150;

    // Whether the step acted this frame or holds the player's taps; false once it is done and while
    // Home is not ready for it. tourHolds is the tour's answer for the screen shown.
    bool Step(const std::function<bool()>& tourHolds);

private:
    enum class Stage { wait, holding, shown, closing, done };

    bool wait();
    bool holding();
    bool shown(const std::function<bool()>& tourHolds);
    bool closing();

    Stage stage = Stage::wait;
    std::int64_t frames = 0;
};

}  // namespace Brevant::Support
