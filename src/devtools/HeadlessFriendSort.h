#pragma once

#include <functional>
#include <string>

#include "devtools/HeadlessVisit.h"

namespace Brevant::Support {

// A tour's visit of the friend list sort, after the social link's: from Home's ranking button the friend
// ranking, its follower list ("friend sort"), whose sort button opens the sort popup; the link type is
// chosen, which relabels both orders, and the popup closed ("friend sorted"), which sorts the list and
// relabels its button; the list and the ranking are closed, which leaves it in Home.
class HeadlessFriendSort {
public:
    HeadlessFriendSort();

    // Whether the step acted this frame or holds the player's taps; false once it is back in Home.
    bool Step(const std::function<bool(const std::string&)>& tourHolds);
    bool Done() const { return stage == Stage::done; }

private:
    enum class Stage { leave, ranking, followers, sort, chosen, sorted, close, back, done };

    Stage stage = Stage::leave;
    HeadlessVisit visit;
};

}  // namespace Brevant::Support
