#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Brevant::Support {

// A tour's visit of the present box, once a run, after Home's own buttons and before the menu: Home's
// present button opens the box, whose filter list is set to all but hearts; a row's receive button takes
// one present and the take-all button the rest, each take's list of what came closed once the tour has
// taken it; the taken page is opened and taken, then the box is closed. A step with nothing to tap (an
// empty box has no row to take) is passed over.
class HeadlessHomePresentBox {
public:
    // Frames a tap is given to bring what it is for before it is made again, and a step waits for its
    // target before it is passed over.
    static constexpr std::int64_t OpenFrames = 90;
    // The name the tour gives the box's taken page.
    static constexpr const char* TakenScreen = "home_present_taken";

    // Whether the visit tapped this frame or holds the player's taps; false once it is done and while
    // anything it does not tap in wants the player. holds: whether the tour still takes the screen named.
    bool Step(const std::function<bool(const std::string&)>& holds);
    bool Done() const;

private:
    bool tapNext(const std::function<bool(const std::string&)>& holds);

    std::size_t next = 0;
    bool tapped = false;
    std::int64_t frames = 0;
};

}  // namespace Brevant::Support
