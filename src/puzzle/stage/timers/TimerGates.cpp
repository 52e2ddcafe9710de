/*
 * Fetches the one set of switches that all timers of a session share.
 */
#include "puzzle/stage/timers/TimerGates.h"

#include "engine/core/Session.h"

namespace Brevant::Scenes::Puzzle {

TimerGates& TimerGates::Current() {
    return Engine::Session::Current().Get<TimerGates>();
}

}  // namespace Brevant::Scenes::Puzzle
