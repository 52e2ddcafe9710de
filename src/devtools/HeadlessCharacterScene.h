#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Brevant::Support {

// A tour's visit of the character scene, once a run, after the character introduction: from Home with
// nothing over it, it taps Home's characters button, waits while the tour takes the member list tab
// ("tumbleon"), taps the lent-member tab (each tab's first-visit help closed as it comes), waits while the tour takes it ("tumbleon helper"), taps an
// owned member of the list other than the one lent, waits for the server to take it, and taps back,
// which returns to Home.
class HeadlessCharacterScene {
public:
    // Frames given to a screen before it is acted on, and to a tap before it is made again.
    static constexpr std::int64_t SettleFrames = 45;

    // Whether the step acted this frame or holds the player's taps; false before Home is ready for it and
    // once it is back in Home. tourHolds is the tour's answer for a screen: whether it still waits to
    // take it.
    bool Step(const std::function<bool(const std::string&)>& tourHolds);
    bool Done() const { return stage == Stage::done; }

private:
    enum class Stage { leave, memberList, helper, lend, back, done };

    bool leave();
    bool closeHelp();
    // Taps the point once the stage has settled and the tour has taken `screen`; the stage moves on to
    // `next` once `landed` answers true, and the tap is made again when it did not land.
    bool tapWhenTaken(std::optional<Engine::Vec2> at, const char* what, const char* screen,
                      const std::function<bool(const std::string&)>& tourHolds, const std::function<bool()>& landed,
                      Stage next);

    Stage stage = Stage::leave;
    std::int64_t frames = 0;
    bool tapped = false;
    std::int32_t lentBefore = 0;
    std::optional<Engine::Vec2> finger;
};

}  // namespace Brevant::Support
