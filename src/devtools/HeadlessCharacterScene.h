#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "devtools/HeadlessVisit.h"
#include "engine/core/Math.h"

namespace Brevant::Support {

// A tour's visit of the character scene, once a run, after the character introduction: from Home with
// nothing over it, it taps Home's characters button, waits while the tour takes the member list tab
// ("tumbleon"), taps the lent-member tab (each tab's first-visit help closed as it comes), waits while the tour takes it ("tumbleon helper"), taps an
// owned member of the list other than the one lent, waits for the server to take it, and taps back,
// which returns to Home.
class HeadlessCharacterScene {
public:
    HeadlessCharacterScene();

    // Whether the step acted this frame or holds the player's taps; false before Home is ready for it and
    // once it is back in Home. tourHolds is the tour's answer for a screen: whether it still waits to
    // take it.
    bool Step(const std::function<bool(const std::string&)>& tourHolds);
    bool Done() const { return stage == Stage::done; }

private:
    enum class Stage { leave, memberList, helper, lend, back, done };

    bool closeHelp();

    Stage stage = Stage::leave;
    HeadlessVisit visit;
    std::int32_t lentBefore = 0;
};

}  // namespace Brevant::Support
