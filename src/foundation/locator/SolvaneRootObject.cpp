#include "foundation/locator/SolvaneRootObject.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/locator/ComponentSingletonState.h"

namespace Solvane::Common {
namespace {

constexpr const char* kRootName = "SolvaneRootObject";

struct RootState {
    ComponentSingletonState<SolvaneRootObject> root;
    // The thread that made the root; read from any thread.
    std::atomic<std::thread::id> rootThread{};
};

RootState& rootState() {
    return Engine::Session::Current().Get<RootState>();
}

ComponentSingletonState<SolvaneRootObject>& state() {
    return rootState().root;
}

}  // namespace

Engine::Ref<SolvaneRootObject> SolvaneRootObject::Instance() {
    ComponentSingletonState<SolvaneRootObject>& s = state();
    if (s.instantiated.load()) {
        return s.Get();
    }
    // Scene lookups belong to the main thread; a pool thread must not create the root by accident.
    if (!Engine::Loop::IsMainThread()) {
        throw std::runtime_error("Do not touch SolvaneRootObject from other than Main Thread");
    }
    SolvaneRootObject* found = Engine::SceneObject::FindComponentOfType<SolvaneRootObject>();
    Engine::SceneObject* named = Engine::SceneObject::Find(kRootName);
    if (!named) {
        named = Engine::SceneObject::Create(kRootName);
    }
    SolvaneRootObject* root = found ? found : named->AddComponent<SolvaneRootObject>();
    // Inside a scene build the added component's creation step waits for the build's end; registering
    // here keeps the root usable at once, and the later step finds itself registered.
    root->creationStep();
    Engine::Ref<SolvaneRootObject> registered = s.Get();
    registered->GetSceneObject()->MarkPersistent();
    return registered;
}

bool SolvaneRootObject::IsInMainThread() {
    return rootState().rootThread.load() == std::this_thread::get_id();
}

void SolvaneRootObject::DestroyRootObject(SolvaneRootObject* rootObject) {
    if (!rootObject || state().Get().Get() == rootObject) {
        return;
    }
    Engine::SceneObject* object = rootObject->GetSceneObject();
    bool bare = object->GetTransform()->ChildCount() == 0 && object->ComponentCount() == 2 &&
                object->Components()[1].get() == rootObject;
    if (bare) {
        Engine::Destroy(object);
    } else {
        Engine::Destroy(rootObject);
    }
}

void SolvaneRootObject::OnCreate() {
    creationStep();
}

void SolvaneRootObject::creationStep() {
    ComponentSingletonState<SolvaneRootObject>& s = state();
    Engine::Ref<SolvaneRootObject> current = s.Get();
    if (!current) {
        s.Set(this);
        s.instantiated.store(true);
        rootState().rootThread.store(std::this_thread::get_id());
    } else if (current.Get() != this) {
        DestroyRootObject(this);
    }
}

}  // namespace Solvane::Common
