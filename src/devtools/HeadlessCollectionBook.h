#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "devtools/HeadlessVisit.h"

namespace Brevant::Support {

// A run's visit of the offline collection book from the title, once, on a device that has played (whose
// last login left the book's cache; a fresh device goes on into the game): it taps the title's
// collection button, made again while the title is still busy and does not take it, lets the tour take
// the book ("collection book"), folds the first big category open ("collection book fold"), opens its
// first mini category ("collection book mini"), taps its first collected card, whose pictures a device
// that has only played lacks, lets the tour take the notice that says so and closes it, switches to all
// cards ("collection book all") and taps
// back, which lands once the book has gone; an empty book is left by its back button at once. Back on the
// title it ends the run. A stage that does not land within StuckFrames is logged as stuck.
class HeadlessCollectionBook {
public:
    static constexpr std::int64_t StuckFrames = 60 * 60;

    HeadlessCollectionBook();

    // Whether the device has played, so that the visit is made.
    static bool DeviceHasPlayed();
    // Whether the step acted this frame or holds the player's taps (on the title, in the book).
    bool Step(const std::function<bool(const std::string&)>& tourHolds);
    bool Done() const { return stage == Stage::done; }
    bool Stuck() const { return stuck; }

private:
    enum class Stage { title, book, fold, mini, notice, switchView, all, back, done };

    bool onTitle(const HeadlessVisit::TourHolds& tourHolds);
    bool inBook(const HeadlessVisit::TourHolds& tourHolds);
    bool watch();

    Stage stage = Stage::title;
    HeadlessVisit visit;
    Stage watched = Stage::title;
    std::int64_t stageFrames = 0;
    bool stuck = false;
};

}  // namespace Brevant::Support
