#pragma once

#include <functional>
#include <string>

#include "devtools/HeadlessVisit.h"

namespace Brevant::Support {

// A tour's visit of the friend ranking, after the member panel: Home's ranking button opens it over Home;
// the first row that can take a heart is sent one (the question, then the result, whose close refreshes
// the ranking), the follower list and the block list are opened and closed, and the ranking is closed,
// which leaves the player in Home. Each screen is held for the tour before its tap.
class HeadlessFriendRanking {
public:
    HeadlessFriendRanking();

    // Whether the visit tapped or holds the player's taps this frame; false once it is back in Home.
    bool Step(const std::function<bool(const std::string&)>& tourHolds);
    bool Done() const { return stage == Stage::done; }

private:
    enum class Stage { leave, ranking, ask, sent, followers, followerList, blocks, blockList, close, back, done };

    Stage stage = Stage::leave;
    HeadlessVisit visit;
};

}  // namespace Brevant::Support
