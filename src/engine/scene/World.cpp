/*
 * Owns the scene objects and delivers the lifecycle steps of their components. Attaching, enabling
 * and activity changes lead to deliverCreate, deliverEnable and deliverDisable, whose flags keep a
 * step from being delivered twice, and which list or unlist the component for the per-frame walks.
 * RunStarts moves components from the start list to their per-frame lists, and the other Run
 * methods walk those. Destruction is collected by RequestDestroy and carried out by
 * FlushDestroyed. Steps may change nearly anything, so code that runs them works on copies and
 * checks a Ref afterwards.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/core/TypeName.h"
#include "engine/loop/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Called from a catch block: logs the exception in flight. Kept out of line so that guarded() stays small
// enough to be inlined into the walks, where it runs thousands of times a frame.
[[gnu::cold]] [[gnu::noinline]] void logStepException(const Component* c, const char* step) {
    try {
        // Thrown again so that the handlers below can tell a std::exception, which has a message,
        // from anything else.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + step + " of " + TypeName(typeid(*c)) + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + step + " of " + TypeName(typeid(*c)));
    }
}

// Lifecycle steps are user code: an exception is logged with the step and the component's type and the
// frame goes on.
template <class Fn>
void guarded(const Component* c, const char* step, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        logStepException(c, step);
    }
}

// Objects that are active in the hierarchy and reached from `object` through active children: those
// whose activity follows `object`'s own flag.
void collectFollowing(SceneObject* object, SceneObject* start, std::vector<SceneObject*>& out) {
    // The start object passes whatever its own flag says, so one just switched off is still
    // collected with its branch. Any other object that is off is skipped with everything below it,
    // as its activity does not change.
    if (object != start && !object->ActiveSelf()) {
        return;
    }
    out.push_back(object);
    for (Transform* child : object->GetTransform()->Children()) {
        collectFollowing(child->GetSceneObject(), start, out);
    }
}

constexpr int kMaxDestroyRounds = 64;

}  // namespace

// The session's world. Its end destroys every object while the world can still be found, since the
// destroy steps of their components, and the objects' own teardown, reach it through World::Get.
struct World::Held {
    static constexpr SessionStage kSessionStage = SessionStage::World;
    World world;
    void OnSessionEnd() { world.DestroyEverything(); }
};

World& World::Get() {
    return Session::Current().Get<Held>().world;
}

SceneObject* World::CreateObject(const std::string& name, Transform* parent) {
    // The constructor is private and open to World as a friend, which std::make_unique is not.
    auto object = std::unique_ptr<SceneObject>(new SceneObject(name));
    SceneObject* raw = object.get();
    // This map is the owner; roots_ and the transforms' child lists hold plain pointers.
    owned_.emplace(raw, std::move(object));
    raw->sceneId_ = activeScene_;
    roots_.push_back(raw);
    HierarchyChanged();
    raw->attach(std::make_unique<Transform>());
    if (parent) {
        // Every object starts at the top level and is then moved, so SetParent takes it out of
        // roots_ and reports the change if the parent is inactive. Passing false keeps the
        // identity local pose.
        raw->GetTransform()->SetParent(parent, false);
    }
    return raw;
}

void World::AddRoot(SceneObject* object) {
    if (std::find(roots_.begin(), roots_.end(), object) == roots_.end()) {
        roots_.push_back(object);
        HierarchyChanged();
    }
}

void World::RemoveRoot(SceneObject* object) {
    // The remaining objects keep their relative order, so a removal alone needs no new ranks.
    roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
}

void World::MoveRoot(SceneObject* object, int index) {
    RemoveRoot(object);
    // Clamped after the removal, so an index equal to the old count means the last place.
    int clamped = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + clamped, object);
    HierarchyChanged();
}

void World::HierarchyChanged() {
    // Only marks the ranks and lists as stale. The renumbering waits for the next walk or search
    // that needs it, so many changes in a row cost one pass.
    ranksStale_ = true;
    for (StepList& list : stepLists_) {
        list.MarkUnordered();
    }
}

const std::string& World::SceneNameOf(int sceneId) const {
    // Static because the method returns a reference, which must outlive the call when the id is
    // unknown.
    static const std::string none;
    auto it = sceneNames_.find(sceneId);
    return it == sceneNames_.end() ? none : it->second;
}

int World::OpenScene(const std::string& name) {
    int id = nextScene_++;
    sceneNames_[id] = name;
    activeScene_ = id;
    return id;
}

void World::SetActiveScene(int sceneId) { activeScene_ = sceneId; }

void World::deliverCreate(Component* c) {
    if (c->created_) {
        return;
    }
    // Set before the call, so that a step which leads back here does not run OnCreate again; one
    // that throws is not retried either.
    c->created_ = true;
    guarded(c, "OnCreate", [c] { c->OnCreate(); });
}

// Listed before OnEnable and unlisted before OnDisable, so that either may undo the change it reports.
void World::deliverEnable(Component* c) {
    // enabled_ is read here and not by the callers, since OnCreate, run just before, may have
    // disabled the component.
    if (c->enableDelivered_ || !c->enabled_) {
        return;
    }
    c->enableDelivered_ = true;
    list(c);
    guarded(c, "OnEnable", [c] { c->OnEnable(); });
}

void World::deliverDisable(Component* c) {
    // Pairs each OnDisable with an OnEnable delivered earlier. enabled_ is not consulted, because
    // a component stays enabled when it is only its object that goes inactive.
    if (!c->enableDelivered_) {
        return;
    }
    c->enableDelivered_ = false;
    unlist(c);
    guarded(c, "OnDisable", [c] { c->OnDisable(); });
}

// Every stepped component goes through the start step first, so that its per-frame steps begin on the
// frame it starts, as with a component that has OnStart.
void World::list(Component* c) {
    if (!c->started_) {
        // A component with no steps at all is never listed. One with only OnUpdate waits in the
        // start list until RunStarts sets started_ and calls this again, which puts it in the
        // update list.
        if (c->steps_ != 0) {
            listOf(ComponentStep::Start).Add(c);
        }
        return;
    }
    for (ComponentStep step :
         {ComponentStep::Update, ComponentStep::FixedUpdate, ComponentStep::LateUpdate}) {
        if (c->steps_ & StepBit(step)) {
            listOf(step).Add(c);
        }
    }
}

void World::unlist(Component* c) {
    // Remove ignores a component the list does not hold, so there is no need to work out which
    // lists have it.
    for (StepList& list : stepLists_) {
        list.Remove(c);
    }
}

void World::ComponentAttached(Component* component) {
    // Registered before the batch check, so that searches by type find the component while its
    // creation steps still wait.
    registry_.Add(*component);
    if (batchDepth_ > 0) {
        batched_.push_back(component);
        return;
    }
    if (component->owner_->ActiveInHierarchy()) {
        // OnCreate may free the component at once, for instance through DestroyScenes, so it is
        // checked before OnEnable.
        Ref<Component> alive(component);
        deliverCreate(component);
        if (alive) {
            deliverEnable(component);
        }
    }
}

void World::ActivationChanged(SceneObject* object, bool nowActive) {
    std::vector<SceneObject*> following;
    collectFollowing(object, object, following);
    for (SceneObject* o : following) {
        if (!nowActive) {
            // Listeners hear of it before any component of this object is disabled. They hear
            // again when the object is freed, so one object can be reported more than once.
            tellLeaving(o);
        }
        // Copy: a step may add components to the object it runs on.
        std::vector<Ref<Component>> components;
        for (const auto& c : o->components_) {
            components.emplace_back(c.get());
        }
        for (const Ref<Component>& c : components) {
            // Inside a batch the components it made wait for EndBatch, while those already live follow
            // their object at once: none keeps its steps while its object is inactive.
            if (!c || (batchDepth_ > 0 && !c->created_)) {
                continue;
            }
            if (nowActive) {
                deliverCreate(c.Get());
                deliverEnable(c.Get());
            } else {
                deliverDisable(c.Get());
            }
        }
    }
    // A disabled component keeps its routines; one on an object that went inactive does not.
    if (!nowActive) {
        RoutineScheduler::StopWhereInactive();
    }
}

void World::EnabledChanged(Component* component) {
    // Nothing is lost by returning: ActivationChanged or EndBatch reads enabled_ when the
    // component's turn comes.
    if (!component->owner_->ActiveInHierarchy() || (batchDepth_ > 0 && !component->created_)) {
        return;
    }
    if (component->enabled_) {
        deliverCreate(component);
        deliverEnable(component);
    } else {
        deliverDisable(component);
    }
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
    // Only the outermost end delivers: with two batches open the first call goes from 2 to 1 and
    // returns, the second reaches 0. A call with no batch open is ignored.
    if (batchDepth_ == 0 || --batchDepth_ > 0) {
        return;
    }
    // Moved to a local list first, since the steps below may attach components or open a batch of
    // their own, which fills batched_ anew.
    std::vector<Ref<Component>> batch(batched_.begin(), batched_.end());
    batched_.clear();
    for (const Ref<Component>& c : batch) {
        // Components on inactive objects are passed over here; ActivationChanged creates them once
        // their object becomes active.
        if (c && c->owner_->ActiveInHierarchy()) {
            deliverCreate(c.Get());
            if (c) {
                deliverEnable(c.Get());
            }
        }
    }
}

void World::RunOutsideBatch(const std::function<void()>& fn) {
    // With the depth at 0, what fn attaches gets its steps at once. The outer batch is set aside
    // and put back afterwards, also when fn throws, so its EndBatch still finds the depth and the
    // components it left.
    int depth = std::exchange(batchDepth_, 0);
    std::vector<Component*> batched = std::move(batched_);
    batched_.clear();
    try {
        fn();
    } catch (...) {
        batchDepth_ = depth;
        batched_ = std::move(batched);
        throw;
    }
    batchDepth_ = depth;
    batched_ = std::move(batched);
}

void World::AddLeaveListener(LeaveListener listener) { leaveListeners_.push_back(std::move(listener)); }

void World::Watch(SceneObject* object) { ++object->watchers_; }

void World::Unwatch(SceneObject* object) {
    // The count is unsigned, so going below 0 would wrap to 4294967295 and leave the object
    // watched.
    if (object->watchers_ > 0) {
        --object->watchers_;
    }
}

void World::tellLeaving(SceneObject* object) {
    if (object->watchers_ == 0) {
        return;
    }
    // The count only decides whether anyone is told; once it is above 0 every listener is called,
    // whoever asked for the watch.
    for (const LeaveListener& listener : leaveListeners_) {
        listener(*object);
    }
}

void World::RequestDestroy(SceneObject* object) {
    if (!object || object->destroyRequested_) {
        return;
    }
    // The mark keeps the object from being queued twice. Objects below it are marked only when
    // destroyObjectNow reaches them.
    object->destroyRequested_ = true;
    pendingObjects_.emplace_back(object);
}

void World::RequestDestroy(Component* component) {
    if (!component || component->destroyRequested_) {
        return;
    }
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("A transform cannot be destroyed on its own; destroy its scene object instead");
        return;
    }
    component->destroyRequested_ = true;
    pendingComponents_.emplace_back(component);
}

void World::RequestDestroy(SceneObject* object, double seconds) {
    if (!object || object->destroyRequested_) {
        return;
    }
    // Every comparison with NaN is false, so without this check it would pass the test for 0 or
    // less and then count as due at the next flush.
    if (std::isnan(seconds)) {
        Log::Error("A destruction delay must be a number of seconds; " + object->Name() + " stays");
        return;
    }
    if (seconds <= 0.0) {
        RequestDestroy(object);
        return;
    }
    // The object is not marked yet, so an immediate request can still overtake the timer. At
    // scaled time 10, a delay of 2.5 falls due at the first flush where the clock is at 12.5 or
    // later.
    timedDestroys_.push_back({Ref<SceneObject>(object), Time::ScaledTime() + seconds});
}

void World::FlushDestroyed() {
    // A timed destruction is due once the scaled clock has reached its time.
    const double now = Time::ScaledTime();
    std::erase_if(timedDestroys_, [this, now](const TimedDestroy& timed) {
        // An entry whose object is already gone is dropped too; its null pointer makes
        // RequestDestroy do nothing.
        if (timed.object && timed.at > now) {
            return false;
        }
        RequestDestroy(timed.object.Get());
        return true;
    });
    // Destroy steps may ask for more destruction; those requests are served in the same flush.
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        if (pendingObjects_.empty() && pendingComponents_.empty()) {
            return;
        }
        // Both lists are taken out before anything is destroyed, because destroy steps add to
        // them; the additions form the next round.
        auto components = std::move(pendingComponents_);
        auto objects = std::move(pendingObjects_);
        pendingComponents_.clear();
        pendingObjects_.clear();
        for (const Ref<Component>& c : components) {
            // If the owner is marked as well, the component is left to go with it in
            // destroyObjectNow.
            if (c && !c->owner_->destroyRequested_) {
                destroyComponentNow(c.Get());
            }
        }
        for (const Ref<SceneObject>& o : objects) {
            if (o) {
                destroyObjectNow(o.Get());
            }
        }
    }
    Log::Error("Destruction keeps requesting more destruction; the rest waits for the next frame");
}

void World::destroyComponentNow(Component* component) {
    Ref<Component> alive(component);
    deliverDisable(component);
    // OnDestroy answers OnCreate: a component whose object was never active got neither.
    if (alive && component->created_) {
        guarded(component, "OnDestroy", [component] { component->OnDestroy(); });
    }
    if (!alive) {
        return;
    }
    RoutineScheduler::StopAllFor(component);
    // OnDisable or OnDestroy may have enabled it again.
    unlist(component);
    registry_.Remove(*component);
    auto& list = component->owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    if (it != list.end()) {
        // Taken out of the list before it is freed, so the destructor runs when the object no
        // longer lists the component.
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
    }
}

void World::destroyObjectNow(SceneObject* object) {
    Ref<SceneObject> alive(object);
    std::vector<SceneObject*> subtree = object->subtree(true);
    std::vector<Ref<Component>> components;
    for (SceneObject* o : subtree) {
        // Marks the whole subtree, so that later requests for any object in it are ignored.
        o->destroyRequested_ = true;
        for (const auto& c : o->components_) {
            components.emplace_back(c.get());
        }
    }
    // All components are disabled before the first OnDestroy runs, so a destroy step finds the
    // rest of the subtree already disabled, unless a step enabled something again.
    for (const Ref<Component>& c : components) {
        if (c) {
            deliverDisable(c.Get());
        }
    }
    for (const Ref<Component>& c : components) {
        if (c && c->created_) {
            Component* raw = c.Get();
            guarded(raw, "OnDestroy", [raw] { raw->OnDestroy(); });
        }
        if (c) {
            RoutineScheduler::StopAllFor(c.Get());
        }
    }
    if (!alive) {
        return;
    }
    // Out of the tree, the subtree's components are no longer found, even by what hears them leave.
    for (SceneObject* o : object->subtree(true)) {
        for (const auto& c : o->components_) {
            registry_.Remove(*c);
        }
    }
    // At most one of these two calls has an effect: an object is either in its parent's child list
    // or among the roots.
    object->GetTransform()->detachFromParent();
    RemoveRoot(object);
    freeObject(object);
}

void World::freeObject(SceneObject* object) {
    // Goes through a copy and frees children before their parent: for A with child B, listeners
    // hear of B first, then A, each while the object still exists.
    std::vector<Transform*> children = object->GetTransform()->Children();
    for (Transform* child : children) {
        freeObject(child->GetSceneObject());
    }
    tellLeaving(object);
    // OnDisable or OnDestroy may have enabled a component again.
    for (const auto& c : object->components_) {
        unlist(c.get());
        registry_.Remove(*c);
    }
    auto it = owned_.find(object);
    if (it != owned_.end()) {
        // The entry leaves the map before the object is freed at the end of this block, so the
        // destructor never runs in the middle of the erase.
        std::unique_ptr<SceneObject> doomed = std::move(it->second);
        owned_.erase(it);
    }
}

void World::DestroyScenes() {
    // Destroys at once, without waiting for a flush. The roots are copied as Refs because
    // destroying one takes it out of roots_ and its steps may free another.
    std::vector<Ref<SceneObject>> doomed;
    for (SceneObject* root : roots_) {
        if (root->sceneId_ != kPersistentScene) {
            doomed.emplace_back(root);
        }
    }
    for (const Ref<SceneObject>& o : doomed) {
        if (o) {
            destroyObjectNow(o.Get());
        }
    }
}

void World::DestroyEverything() {
    std::vector<Ref<SceneObject>> doomed(roots_.begin(), roots_.end());
    for (const Ref<SceneObject>& o : doomed) {
        if (o) {
            destroyObjectNow(o.Get());
        }
    }
    pendingObjects_.clear();
    pendingComponents_.clear();
    timedDestroys_.clear();
    batched_.clear();
    batchDepth_ = 0;
    // Back to one nameless active scene with id 1, so the next OpenScene returns 2.
    activeScene_ = 1;
    nextScene_ = 2;
    sceneNames_ = {{kPersistentScene, ""}, {1, ""}};
}

void World::rankHierarchy() {
    uint32_t next = 0;
    // Numbers each object before its children: roots A, with child B, and C get ranks 0, 1 and 2.
    for (SceneObject* root : roots_) {
        rankSubtree(root, next);
    }
    ranksStale_ = false;
}

void World::rankSubtree(SceneObject* object, uint32_t& next) {
    object->hierarchyRank_ = next++;
    for (Transform* child : object->GetTransform()->Children()) {
        rankSubtree(child->GetSceneObject(), next);
    }
}

std::vector<Component*> World::ComponentsOfKind(std::type_index asked, ComponentRegistry::Matches matches,
                                               bool includeInactive, bool firstOnly) {
    std::vector<Component*> found = registry_.Of(asked, matches);
    if (!includeInactive) {
        std::erase_if(found, [](const Component* c) { return !c->owner_->ActiveInHierarchy(); });
    }
    if (found.empty()) {
        return found;
    }
    // Ranks must be current before the keys are compared. An empty result has returned by now and
    // so never pays for the renumbering.
    if (ranksStale_) {
        rankHierarchy();
    }
    const auto earlier = [](const Component* a, const Component* b) { return hierarchyKey(a) < hierarchyKey(b); };
    if (firstOnly) {
        // One pass finds the earliest, which is cheaper than sorting when only the first is
        // wanted.
        Component* first = *std::min_element(found.begin(), found.end(), earlier);
        found.assign(1, first);
    } else {
        std::sort(found.begin(), found.end(), earlier);
    }
    return found;
}

uint64_t World::hierarchyKey(const Component* c) {
    // The rank fills the upper 32 bits, so the attach index decides only within one object: rank 2
    // with index 3 gives 8589934595, below rank 3 with index 0 at 12884901888.
    return (static_cast<uint64_t>(c->owner_->hierarchyRank_) << 32) | c->attachIndex_;
}

// Ranks are renewed before Tidy, whose sort reads them through hierarchyKey. In a nested walk Tidy
// does nothing, so the order of the outer walk stays as it is.
template <class Visit>
void World::walk(ComponentStep step, Visit visit) {
    StepList& list = listOf(step);
    if (!list.Ordered() && ranksStale_) {
        rankHierarchy();
    }
    list.Tidy(&World::hierarchyKey);
    list.Walk(visit);
}

// The step is a template argument, so each walk calls its member function directly instead of
// through a stored pointer.
template <void (Component::*Step)()>
void World::runPerFrame(ComponentStep step, const char* name) {
    walk(step, [name](Component* c) { guarded(c, name, [c] { (c->*Step)(); }); });
}

void World::RunStarts() {
    walk(ComponentStep::Start, [this](Component* c) {
        // Leaves the start list first, then started_ is set so that list() picks the per-frame
        // lists; with the flag still off it would go back among the starts.
        listOf(ComponentStep::Start).Remove(c);
        c->started_ = true;
        list(c);
        // Components without OnStart pass through as well, only to be listed. OnStart comes after
        // the listing, so if it disables the component, unlist takes it out of the per-frame lists
        // again.
        if (c->steps_ & StepBit(ComponentStep::Start)) {
            guarded(c, "OnStart", [c] { c->OnStart(); });
        }
    });
}

void World::RunUpdates() {
    runPerFrame<&Component::OnUpdate>(ComponentStep::Update, "OnUpdate");
}

void World::RunFixedUpdates() {
    runPerFrame<&Component::OnFixedUpdate>(ComponentStep::FixedUpdate, "OnFixedUpdate");
}

void World::RunLateUpdates() {
    runPerFrame<&Component::OnLateUpdate>(ComponentStep::LateUpdate, "OnLateUpdate");
}

}  // namespace Engine
