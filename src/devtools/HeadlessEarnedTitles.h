#pragma once

#include <functional>
#include <string>

#include "devtools/HeadlessVisit.h"

namespace Brevant::Support {

// A tour's visit of the titles-acquired popup, back in the pre-game after the last play when the play
// earned titles: once the tour has taken the popup ("pre-game"), its button opens the own profile over
// it, which is taken and closed, and then the popup itself is closed. The player's taps wait until the
// pre-game shows its footer and a while after, which the popup comes in.
class HeadlessEarnedTitles {
public:
    // Frames the player gives the pre-game after the play before acting: its clear effect's and more.
    static constexpr int WaitFrames = 300;

    HeadlessEarnedTitles();

    // Whether the step acted this frame or holds the player's taps; false once the pre-game stands with no
    // popup of titles, and once it is done.
    bool Step(const std::function<bool(const std::string&)>& tourHolds);
    bool Done() const { return stage == Stage::done; }

private:
    enum class Stage { popup, profile, back, done };

    Stage stage = Stage::popup;
    HeadlessVisit visit;
    int waited = 0;
};

}  // namespace Brevant::Support
