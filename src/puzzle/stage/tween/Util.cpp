#include "puzzle/stage/tween/Util.h"

#include <utility>

#include "engine/loop/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Brevant::Scenes::Puzzle {

namespace {

Engine::Routine applyEachFrame(std::shared_ptr<Action> action) {
    while (action->Apply(Engine::Time::DeltaTime()) < 0.0f) {
        co_yield nullptr;
    }
}

}  // namespace

Engine::RoutineHandle Util::RunAsCoroutine(Engine::Component& updater, std::shared_ptr<Action> action) {
    return updater.StartRoutine(applyEachFrame(std::move(action)));
}

}  // namespace Brevant::Scenes::Puzzle
