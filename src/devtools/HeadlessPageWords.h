#pragma once

#include <string>
#include <string_view>

namespace Brevant::Support {

// What a result page shows of the play, in the words a player would use to tell it: the mission played
// with its clear and reward on the missions page (and, once the mission has made way for it after a play
// that found treasure pieces, the treasure panel's boxes and what they gave), or there the score attack's
// tiers passed with their rewards while their popup is up, the tower steps' rewards while the tower page's
// popup is up, the macarons counted and the chance time's multiplier on the macaron page, each member's
// level before and as shown on the experience page with the card bonus its cards give. Empty for the other pages, and while a page has
// nothing to show yet.
class HeadlessPageWords {
public:
    // Between the words of a page's views, in the order they showed.
    static constexpr const char* ViewSeparator = " then ";

    static std::string Shown(const std::string& page);
    // Takes a frame's words into what the page has told so far: a page can show its views in turn (the
    // missions page makes way for its treasure panel), and each view is told as of its last frame, a
    // view being known by its first word.
    static void Fold(std::string& told, const std::string& shown);
};

}  // namespace Brevant::Support
