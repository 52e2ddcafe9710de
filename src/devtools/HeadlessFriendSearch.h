#pragma once

#include <functional>
#include <string>

#include "devtools/HeadlessVisit.h"

namespace Brevant::Support {

// A tour's visit of the player search, after the own profile: Home's ranking button opens the friend
// ranking, whose search button opens the search menu ("friend search"); its id search is opened, a
// sample player's id typed into its field ("friend id search") and searched, the found player's profile
// is taken ("friend search found") and closed; then the search through the linked account: with the
// account linked, its question is answered Yes, the players found are taken with their pictures ("friend
// twitter search") and their sort popup ("friend twitter sort"), both closed; without, the link popup it
// opens is taken ("friend search link") and closed. Then the menu and the ranking are closed, which leaves
// it in Home.
class HeadlessFriendSearch {
public:
    // The id typed: a player of the local server's sample graph.
    static constexpr const char* Typed = "200002";

    HeadlessFriendSearch();

    // Whether the step acted this frame or holds the player's taps; false once it is back in Home.
    bool Step(const std::function<bool(const std::string&)>& tourHolds);
    bool Done() const { return stage == Stage::done; }

private:
    enum class Stage {
        leave, ranking, menu, field, type, typed, found, twitter, ask, link, results, sort, sortClose, resultsClose,
        menuClose, rankingClose, back, done
    };

    // The stage after the social search's button: its question when linked, else the link popup.
    bool afterTwitterButton(const std::function<bool(const std::string&)>& tourHolds);

    Stage stage = Stage::leave;
    HeadlessVisit visit;
};

}  // namespace Brevant::Support
