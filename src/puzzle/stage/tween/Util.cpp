#include "puzzle/stage/tween/Util.h"

#include <utility>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "puzzle/stage/timers/FrameTime.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// The by-value pointer keeps the action alive between frames. Init is not called here, so counters
// continue from where they stand, and the time left over at the end is dropped.
Engine::Routine applyEachFrame(std::shared_ptr<Action> action) {
    while (action->Apply(FrameTime::Current().delta) < 0.0f) {
        co_yield nullptr;
    }
}

}  // namespace

Engine::RoutineHandle Util::RunAsCoroutine(Engine::Component& updater, std::shared_ptr<Action> action) {
    return updater.StartRoutine(applyEachFrame(std::move(action)));
}

}  // namespace Brevant::Scenes::Puzzle
