#pragma once

#include <functional>
#include <string>

#include "devtools/HeadlessVisit.h"
#include "engine/core/Math.h"

namespace Brevant::Support {

// A tour's visit of the member panel, the run's last: a level-up shows on every later picture of the
// team, so it comes once the play and the heart shop are over. From the pre-game it taps back until it is in Home;
// in Home, with nothing over it, it holds a finger on the leader until the leader's panel opens, waits
// while the tour takes it ("home member panel"), taps the level-up, waits while the tour takes the ticket
// popup, taps plus once and Yes, closes each announcement of what the level brought once the tour has
// taken it, waits while the tour takes the grown member's panel ("home member panel grown"), raises the
// center skill with a ticket (its confirm, then its result once the count-up is over, "home member panel
// skill up"), breaks the full cap on the panel that shows the raised skill ("home member panel skilled",
// then the break's confirm), closes the new cap it shows ("home member panel cap open") and closes the
// panel with the broken cap ("home member panel broken"), which leaves it in Home.
class HeadlessMemberPanel {
public:
    // How long the finger stays on the leader: past the hold that opens the panel.
    static constexpr int HoldFrames = 75;
    // How long after the hold the panel may take to open before the leader is held again.
    static constexpr int PanelWaitFrames = 900;

    HeadlessMemberPanel();

    // Whether the step acted this frame or holds the player's taps; false once it is back in Home.
    bool Step(const std::function<bool(const std::string&)>& tourHolds);
    bool Done() const { return stage == Stage::done; }

private:
    enum class Stage {
        leave, home, hold, panel, ticket, spend, grown, skillConfirm, skillResult, skilled, breakConfirm, capOpen, broken,
        back, done
    };

    bool holdLeader();
    bool panelLate();
    bool closeAnnouncement(const std::function<bool(const std::string&)>& tourHolds,
                           const char* screen = nullptr);

    Stage stage = Stage::leave;
    HeadlessVisit visit;
    int heldFrames = 0;
    int panelWaitFrames = 0;
    Engine::Vec2 heldAt{};
};

}  // namespace Brevant::Support
