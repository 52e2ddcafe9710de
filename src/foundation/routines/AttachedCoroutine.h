#pragma once

#include <utility>

#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"

namespace Solvane::Common {

// Ties a routine that runs on the routine runner to the life of the scene object carrying this
// component: when the object goes, the routine stops without its end callback.
class AttachedCoroutine : public Engine::Component {
public:
    // Stopping in the destructor rather than in OnDestroy also covers an object that is destroyed before
    // it was ever active, which gets no destroy step.
    ~AttachedCoroutine() override { routine_.Stop(); }

    void SetRoutine(Engine::RoutineHandle routine) { routine_ = std::move(routine); }
    const Engine::RoutineHandle& Routine() const { return routine_; }

private:
    Engine::RoutineHandle routine_;
};

}  // namespace Solvane::Common
