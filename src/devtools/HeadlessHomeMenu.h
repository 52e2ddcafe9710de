#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Brevant::Support {

// A tour's visit of the main menu, once a run, after Home's own buttons: the header's menu button opens
// the menu, whose options entry opens the options; once the player has closed them, its contact entry
// opens the contact popup, and once that is closed too, its other entry opens the other menu, whose terms
// entry opens the web view. Each popup is taken by the tour before the
// next tap; what stays open is left to the player's taps, which close it.
class HeadlessHomeMenu {
public:
    // Frames a tap is given to open its popup before it is made again.
    static constexpr std::int64_t OpenFrames = 90;

    // Whether the step tapped this frame or holds the player's taps; false once it is done and while a
    // popup it does not tap in wants the player. holds: whether the tour still takes Home's front popup.
    bool Step(const std::function<bool()>& holds);
    bool Done() const;

private:
    bool tapNext(const std::function<bool()>& holds);

    std::size_t next = 0;
    bool tapped = false;
    std::int64_t frames = 0;
};

}  // namespace Brevant::Support
