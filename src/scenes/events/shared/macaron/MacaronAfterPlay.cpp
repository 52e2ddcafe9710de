/*
 * Picks the page's next step by comparing two mission sets; the checks run in order, so a bonus
 * stage wins.
 */
#include "scenes/events/shared/macaron/MacaronAfterPlay.h"

namespace Brevant::Scenes::Events::Macaron {

MacaronAfterPlay AfterPlayOf(const App::ClientData::EventMacaronMissions& before,
                             const App::ClientData::EventMacaronMissions& live) {
    if (before.IsBonusStage) {
        return MacaronAfterPlay::BonusStage;
    }
    if (live.IsFreePlay() && before.IsFreePlay()) {
        return MacaronAfterPlay::ClearFinish;
    }
    // Of 10 missions, a live index below 9 counts up whatever the copy says.
    if (live.CurrentIndex < live.MaxMissionCount() - 1 || !before.IsComplete()) {
        return MacaronAfterPlay::CountUp;
    }
    return MacaronAfterPlay::ClearFinish;
}

}  // namespace Brevant::Scenes::Events::Macaron
