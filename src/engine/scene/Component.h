#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/RoutineHandle.h"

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

    // Routines hosted by this component; they stop when it is destroyed.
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

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool destroyRequested_ = false;
};

}  // namespace Engine

// Component's templates need the complete SceneObject; SceneObject.h defines them.
#include "engine/scene/SceneObject.h"
