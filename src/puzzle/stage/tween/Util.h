#pragma once

#include <memory>

#include "engine/routine/RoutineHandle.h"
#include "puzzle/stage/tween/Action.h"

namespace Engine {
class Component;
}

namespace Brevant::Scenes::Puzzle {

class Util {
public:
    // Applies the action each frame by the frame's scaled delta, as a routine on the host, until the
    // action reports that it has finished.
    static Engine::RoutineHandle RunAsCoroutine(Engine::Component& updater, std::shared_ptr<Action> action);
};

}  // namespace Brevant::Scenes::Puzzle
