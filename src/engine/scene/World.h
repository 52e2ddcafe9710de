#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentStep.h"
#include "engine/scene/StepList.h"

namespace Engine {

class Component;
class SceneObject;
class Transform;

// The engine's registry of live scene objects and the driver of component lifecycles. Engine-internal:
// game code goes through SceneObject, Component, SceneManager and Loop.
class World {
public:
    static World& Get();

    static constexpr int kPersistentScene = 0;

    SceneObject* CreateObject(const std::string& name, Transform* parent);
    const std::vector<SceneObject*>& Roots() const { return roots_; }
    void AddRoot(SceneObject* object);
    void RemoveRoot(SceneObject* object);
    void MoveRoot(SceneObject* object, int index);
    // Something was placed somewhere new in the object tree, so hierarchy order must be found again.
    void HierarchyChanged();

    // The components of the asked kind on the loaded objects, in hierarchy order: top-level objects in
    // order, each before its children, and an object's components in the order they were added. Those
    // on objects inactive in the hierarchy are left out unless asked; with `firstOnly`, only the first.
    std::vector<Component*> ComponentsOfKind(std::type_index asked, ComponentRegistry::Matches matches,
                                             bool includeInactive, bool firstOnly);

    // Lifecycle notifications from SceneObject and Component.
    void ComponentAttached(Component* component);
    void ActivationChanged(SceneObject* object, bool nowActive);
    void EnabledChanged(Component* component);

    // Objects made between BeginBatch and EndBatch (a scene being built, a template being instantiated)
    // get their creation and enable steps together at EndBatch, in hierarchy order.
    void BeginBatch();
    void EndBatch();
    // Runs `fn` with immediate creation steps, inside a batch or not.
    void RunOutsideBatch(const std::function<void()>& fn);

    // What runs on objects for a while (tweens) hears here, at once, when an object it watches goes
    // inactive in the hierarchy or is freed, and so never reaches one that is not there; an object that
    // nothing watches costs nothing. Listeners stay for the session.
    using LeaveListener = std::function<void(SceneObject& object)>;
    void AddLeaveListener(LeaveListener listener);
    // Counted: an object is watched until each Watch has had its Unwatch.
    void Watch(SceneObject* object);
    void Unwatch(SceneObject* object);

    void RequestDestroy(SceneObject* object);
    // At the end of the first frame at least `seconds` of scaled time later.
    void RequestDestroy(SceneObject* object, double seconds);
    void RequestDestroy(Component* component);
    void FlushDestroyed();
    // Every object but the persistent ones, in every scene open.
    void DestroyScenes();
    void DestroyEverything();

    // Frame passes. Each walks the list of its step, in hierarchy order: top-level objects in order, each
    // before its children, and an object's components in the order they were added. A component enabled
    // during a pass waits for the next pass of that step; one disabled before its turn is passed over,
    // unless it is enabled again before that turn comes. One marked for destruction keeps its steps until
    // the end of the frame.
    void RunStarts();
    void RunUpdates();
    void RunFixedUpdates();
    void RunLateUpdates();
    // The components a step will visit: those enabled and active whose type has the step (for the start
    // step, those not started yet that have any step).
    const StepList& ListOf(ComponentStep step) const { return stepLists_[static_cast<size_t>(step)]; }

    int ActiveSceneId() const { return activeScene_; }
    const std::string& SceneNameOf(int sceneId) const;
    // A new scene of that name, made the active one: the scene new objects go to.
    int OpenScene(const std::string& name);
    void SetActiveScene(int sceneId);

private:
    struct Held;
    World() = default;

    void deliverCreate(Component* c);
    void deliverEnable(Component* c);
    void deliverDisable(Component* c);
    void destroyObjectNow(SceneObject* object);
    void destroyComponentNow(Component* component);
    void freeObject(SceneObject* object);
    void tellLeaving(SceneObject* object);
    void list(Component* c);
    void unlist(Component* c);
    StepList& listOf(ComponentStep step) { return stepLists_[static_cast<size_t>(step)]; }
    template <class Visit>
    void walk(ComponentStep step, Visit visit);
    template <void (Component::*Step)()>
    void runPerFrame(ComponentStep step, const char* name);
    void rankHierarchy();
    static void rankSubtree(SceneObject* object, uint32_t& next);
    static uint64_t hierarchyKey(const Component* c);

    // Before the objects, so that it outlasts them.
    ComponentRegistry registry_;
    std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> owned_;
    std::vector<SceneObject*> roots_;
    std::vector<Ref<SceneObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    struct TimedDestroy {
        Ref<SceneObject> object;
        double at;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<Component*> batched_;
    std::vector<LeaveListener> leaveListeners_;
    int batchDepth_ = 0;
    int activeScene_ = 1;
    int nextScene_ = 2;
    std::unordered_map<int, std::string> sceneNames_{{kPersistentScene, ""}, {1, ""}};
    std::array<StepList, kComponentStepCount> stepLists_{
        StepList(ComponentStep::Start), StepList(ComponentStep::Update), StepList(ComponentStep::FixedUpdate),
        StepList(ComponentStep::LateUpdate)};
    bool ranksStale_ = false;
};

}  // namespace Engine
