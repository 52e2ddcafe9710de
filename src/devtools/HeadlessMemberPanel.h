#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "devtools/HeadlessVisit.h"
#include "engine/core/Math.h"

namespace Brevant::Support {

// A tour's visit of the member information panel, once a run, after the team edit scene: from Home with
// nothing over it, it holds a finger on the leader until the panel opens, waits while the tour takes it
// ("member panel"), taps the level-up button, waits while the tour takes the ticket popup, taps plus,
// waits while the tour takes the preview ("member panel ticket"), taps Yes, closes each announcement the
// level-up brings once the tour has it ("member panel grown"), closes the ticket popup and the panel
// once the tour has them on the grown member, and is back in Home.
class HeadlessMemberPanel {
public:
    HeadlessMemberPanel();

    // Frames the finger stays on the leader at most: past the long press's second.
    static constexpr int HoldFrames = 90;

    // Whether the step acted this frame or holds the player's taps; false before Home is ready for it and
    // once it is back in Home. tourHolds is the tour's answer for a screen: whether it still waits to
    // take it.
    bool Step(const std::function<bool(const std::string&)>& tourHolds);
    bool Done() const { return stage == Stage::done; }

private:
    enum class Stage { leave, hold, panel, ticket, yes, grown, closePopup, closePanel, home, done };

    bool hold();
    bool grown(const std::function<bool(const std::string&)>& tourHolds);
    // The visit's tap, the stage moving on to `next` once it landed.
    bool tapWhenTaken(std::optional<Engine::Vec2> at, const char* what, const char* screen,
                      const std::function<bool(const std::string&)>& tourHolds, const std::function<bool()>& landed,
                      Stage next);

    Stage stage = Stage::leave;
    HeadlessVisit visit;
    int heldFrames = -1;
    Engine::Vec2 holdAt{};
};

}  // namespace Brevant::Support
