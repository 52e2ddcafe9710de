#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "devtools/HeadlessVisit.h"
#include "engine/core/Math.h"

namespace Brevant::Support {

// A tour's visit of the team edit scene, once a run, after the character scene: from Home with nothing
// over it, it taps Home's team button, waits while the tour takes the team list ("team edit"), taps the
// leader's slot, waits while the tour takes member editing ("team edit member edit"), drags the first
// support onto the leader in the middle, holding halfway while the tour takes it ("team edit dragging"),
// taps the save button once it shows, waits while the tour takes the decision popup and closes it; the
// same drag and save then put the leader back, for the run's play, and it taps the home control, which
// returns to Home.
class HeadlessTeamEdit {
public:
    HeadlessTeamEdit();

    // The drag's steps from the support to the leader.
    static constexpr int DragSteps = 16;

    // Whether the step acted this frame or holds the player's taps; false before Home is ready for it and
    // once it is back in Home. tourHolds is the tour's answer for a screen: whether it still waits to
    // take it.
    bool Step(const std::function<bool(const std::string&)>& tourHolds);
    bool Done() const { return stage == Stage::done; }

private:
    enum class Stage { leave, teamList, memberEdit, drag, save, decision, back, home, done };

    bool drag(const std::function<bool(const std::string&)>& tourHolds);
    bool closeDecision(const std::function<bool(const std::string&)>& tourHolds);

    Stage stage = Stage::leave;
    HeadlessVisit visit;
    int dragStep = -1;
    // The second drag, which puts the team back as it was.
    bool restoring = false;
    Engine::Vec2 dragFrom{};
    Engine::Vec2 dragTo{};
};

}  // namespace Brevant::Support
