#pragma once

#include <string>

namespace Brevant::Support {

// What a result page shows of the play, in the words a player would use to tell it: the mission played
// with its clear and reward on the missions page, or there the score attack's tiers passed with their
// rewards while their popup is up, the tower steps' rewards while the tower page's popup is up, the
// macarons counted and the chance time's multiplier on the macaron page, each member's level before and
// as shown on the experience page. Empty for the other pages, and while a page has nothing to show yet.
class HeadlessPageWords {
public:
    static std::string Shown(const std::string& page);
};

}  // namespace Brevant::Support
