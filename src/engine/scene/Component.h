#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/ComponentStep.h"
#include "engine/scene/StepList.h"

namespace Engine {

class SceneObject;
class Transform;
class IEnumerator;

// A piece of behaviour on a scene object. The engine calls the lifecycle steps below; all of them run
// on the main thread and an exception thrown by one is logged and does not stop the frame.
//
//   OnCreate      once, inside AddComponent (or when the object first becomes active in the hierarchy)
//   OnEnable      each time the component becomes enabled while its object is active in the hierarchy
//   OnStart       once, before the first OnUpdate, on the first frame the component is enabled
//   OnUpdate      every frame while enabled and active
//   OnFixedUpdate every fixed step while enabled and active
//   OnLateUpdate  every frame after routines and fixed steps, while enabled and active
//   OnDisable     when it stops being enabled and active (also before destruction)
//   OnDestroy     once, when it is destroyed at the end of the frame (only if OnCreate ran)
//
// OnStart, OnUpdate, OnFixedUpdate and OnLateUpdate reach only the component types that override them:
// the engine finds the overrides when the component is added, and keeps a list per step.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject* GetSceneObject() const { return owner_; }
    Transform* GetTransform() const;
    const std::string& Name() const;

    // Per-frame processing. A disabled component keeps its routines running.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyRequested() const { return destroyRequested_; }

    template <class T>
    T* GetComponent() const;

    // Routines hosted by this component; they stop when it is destroyed or its object goes inactive in
    // the hierarchy. One started while the object is inactive is refused with a logged error and an
    // empty handle.
    RoutineHandle StartRoutine(std::shared_ptr<IEnumerator> routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;
    friend class StepList;
    friend class ComponentRegistry;

    template <class T>
    static constexpr StepSet StepsOf();

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool destroyRequested_ = false;
    StepSet steps_ = 0;
    uint32_t attachIndex_ = 0;  // place among its object's components, which the steps keep
    uint32_t registrySlot_ = 0;  // place among the live components of its type
    StepList::Link stepLinks_[kComponentStepCount];
};

// A step counts as Component's own only when T provably inherits it untouched. Anything else counts as an
// override: one in any section of T or of a base between, and a name that cannot be read from here
// (private or ambiguous), so that a type is never skipped for a step it has.
template <class T>
constexpr StepSet Component::StepsOf() {
    using Own = void (Component::*)();
    StepSet steps = 0;
    if constexpr (!requires { requires std::same_as<decltype(&T::OnStart), Own>; }) {
        steps |= StepBit(ComponentStep::Start);
    }
    if constexpr (!requires { requires std::same_as<decltype(&T::OnUpdate), Own>; }) {
        steps |= StepBit(ComponentStep::Update);
    }
    if constexpr (!requires { requires std::same_as<decltype(&T::OnFixedUpdate), Own>; }) {
        steps |= StepBit(ComponentStep::FixedUpdate);
    }
    if constexpr (!requires { requires std::same_as<decltype(&T::OnLateUpdate), Own>; }) {
        steps |= StepBit(ComponentStep::LateUpdate);
    }
    return steps;
}

}  // namespace Engine

// Component's templates need the complete SceneObject; SceneObject.h defines them.
#include "engine/scene/SceneObject.h"
