#pragma once

#include <cstddef>
#include <cstdint>

namespace Brevant::Support {

// A tour's visit of the popups Home's own buttons open, once a run, before the stand-in player leaves
// Home: once Home's start-up popups are through and nothing is over it, it taps the schedule button and,
// for a player past the beginner's stars, the help button that then opens the star rewards, one after
// the other. Each popup it opens is left to the player's taps, which close it once the tour has taken it;
// Home with nothing over it waits for the next tap, so that the play button is not tapped before.
class HeadlessHomeButtons {
public:
    // Frames a tap is given to open its popup before it is made again.
    static constexpr std::int64_t OpenFrames = 90;

    // Whether the step tapped this frame or holds the player's taps; false once it is done and while a
    // popup over Home wants the player.
    bool Step();
    // Whether every button due has been tapped and its popup has come.
    bool Done() const;

private:
    // The next button's tap, when it can be made; false when none is left.
    bool tapNext();

    std::size_t next = 0;
    // A tap was made and its popup has not come yet.
    bool tapped = false;
    std::int64_t frames = 0;
};

}  // namespace Brevant::Support
