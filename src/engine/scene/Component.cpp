/*
 * Resolves a component's transform, name and active state through its owning object, and passes
 * routine calls to the scheduler with the component as host. Without an owner it has no transform,
 * an empty name and is never active.
 */
#include "engine/scene/Component.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {

Component::~Component() = default;

Transform* Component::GetTransform() const { return owner_ ? owner_->GetTransform() : nullptr; }

const std::string& Component::Name() const {
    static const std::string none;
    return owner_ ? owner_->Name() : none;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Stored before the world is told, so that EnabledChanged finds the new state on the
    // component.
    enabled_ = enabled;
    if (owner_) {
        World::Get().EnabledChanged(this);
    }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(std::shared_ptr<IEnumerator> routine) {
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() { RoutineScheduler::StopAllFor(this); }

}  // namespace Engine
