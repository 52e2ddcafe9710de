/*
 * Turns the server clock into a page state: the event window is checked first and overrides
 * everything, then one opening window is chosen.
 */
#include "scenes/events/shared/macaron/MacaronPageState.h"

namespace Brevant::Scenes::Events::Macaron {
namespace {

bool pageClockWithin(Solvane::DateTime now, Solvane::DateTime from, Solvane::DateTime to) {
    return from <= now && now <= to;
}

}  // namespace

MacaronPageState MacaronPageClock::State() const {
    if (!pageClockWithin(now, eventStart, eventEnd)) {
        return MacaronPageState::Over;
    }
    bool open = false;
    if (missionNextTime == Solvane::DateTime::MinValue()) {
        open = true;
    } else if (isClear) {
        // A cleared mission waits for the next opening, so that time replaces releaseStart; the
        // end stays the same.
        open = pageClockWithin(now, missionNextTime, releaseEnd);
    } else {
        open = pageClockWithin(now, releaseStart, releaseEnd);
    }
    if (!open) {
        return MacaronPageState::Waiting;
    }
    return isClear ? MacaronPageState::FreePlay : MacaronPageState::Open;
}

}  // namespace Brevant::Scenes::Events::Macaron
