#pragma once

#include <functional>
#include <string>

#include "devtools/HeadlessVisit.h"

namespace Brevant::Support {

// A tour's visit of the player search, after the own profile: Home's ranking button opens the friend
// ranking, whose search button opens the search menu ("friend search"); its id search is opened, a
// sample player's id typed into its field ("friend id search") and searched, the found player's profile
// is taken ("friend search found") and closed, then the menu and the ranking, which leaves it in Home.
class HeadlessFriendSearch {
public:
    // The id typed: a player of the local server's sample graph.
    static constexpr const char* Typed = "200002";

    HeadlessFriendSearch();

    // Whether the step acted this frame or holds the player's taps; false once it is back in Home.
    bool Step(const std::function<bool(const std::string&)>& tourHolds);
    bool Done() const { return stage == Stage::done; }

private:
    enum class Stage { leave, ranking, menu, field, type, typed, found, menuClose, rankingClose, back, done };

    Stage stage = Stage::leave;
    HeadlessVisit visit;
};

}  // namespace Brevant::Support
