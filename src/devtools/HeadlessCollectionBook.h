#pragma once

#include "devtools/HeadlessVisit.h"

namespace Brevant::Support {

// A tour's visit of the offline collection book, once a run, from the title before its start is tapped:
// with nothing over the title and no login running it taps the title's collection button, waits while the
// tour takes the book ("collection book"), folds the first big category open ("collection book fold"),
// opens its first mini category's grid ("collection book mini"), switches to every card ("collection
// book all") and taps back, which returns to the title.
class HeadlessCollectionBook {
public:
    // Whether the step acted this frame or holds the player's taps; false while something is over the
    // title and once it is back at the title.
    bool Step(const HeadlessVisit::TourHolds& tourHolds);
    bool Done() const { return stage == Stage::done; }

private:
    enum class Stage { title, book, fold, mini, all, back, done };

    bool fromTitle(const HeadlessVisit::TourHolds& tourHolds);
    bool inBook(const HeadlessVisit::TourHolds& tourHolds);
    // The stage moves on to `next` once its tap has landed.
    bool next(bool landed, Stage then);

    HeadlessVisit visit{6, "the collection book"};
    Stage stage = Stage::title;
};

}  // namespace Brevant::Support
