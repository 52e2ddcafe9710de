#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "devtools/HeadlessVisit.h"
#include "engine/core/Math.h"

namespace Brevant::Support {

// A tour's visit of the card shop, once a run, after the member draws: from Home with nothing over it,
// it taps Home's card button, leaves the shop's first-visit help to the player's taps, waits while the
// tour takes the top page ("card shop"), taps the first draw's banner, waits while the tour takes the
// draw page ("card draw"), presses the free one-card button (a new account holds no jewels); once the
// pack has opened it waits while the tour takes the result's big cell, closes the result, and taps the
// page's way back to the top page and then the shop's way home.
class HeadlessCardShopVisit {
public:
    static constexpr const char* TopScreen = "card shop";
    static constexpr const char* DrawScreen = "card draw";
    static constexpr const char* ResultScreen = "card draw result";

    HeadlessCardShopVisit();

    // Whether the step acted this frame or holds the player's taps; false before Home is ready for it,
    // while a popup it did not open wants the player, and once it is back in Home.
    bool Step(const HeadlessVisit::TourHolds& tourHolds);
    bool Done() const { return stage == Stage::done; }

private:
    enum class Stage { leave, top, draw, result, page, quit, home, done };

    // Whether the stage's screen is ready; while it is not, the stage's frames start again.
    bool waitFor(bool ready);

    Stage stage = Stage::leave;
    HeadlessVisit visit;
};

}  // namespace Brevant::Support
