/*
 * Holds an object's components, name, layer and active flag, and answers questions about the tree
 * by walking transforms. Parent and child links live in the Transform, so activity, persistence
 * and scene name are found by following it upwards, and searches by following it downwards from
 * the world's roots. Creation, destruction and changes of activation are handed to the World.
 * Components enter through adopt, which requires the transform to come first because other
 * functions use it without a check.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

void collectSubtree(SceneObject* object, bool includeInactive, std::vector<SceneObject*>& out) {
    // An inactive object cuts off its whole branch. Its own flag is enough here, because the walk
    // has already passed through its ancestors.
    if (!includeInactive && !object->ActiveSelf()) {
        return;
    }
    out.push_back(object);
    for (Transform* child : object->GetTransform()->Children()) {
        collectSubtree(child->GetSceneObject(), includeInactive, out);
    }
}

// Scene membership is read from the top-level object, so a child's answer is that of the root it
// hangs under, whatever its own scene id says.
const SceneObject* rootOf(const SceneObject* object) {
    const Transform* t = object->GetTransform();
    while (t->Parent()) {
        t = t->Parent();
    }
    return t->GetSceneObject();
}

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

// Last made, first ended: a component's end may still read the transform, which was made first.
SceneObject::~SceneObject() {
    // Emptied from the back by hand because std::vector promises no order in which it destroys its
    // elements.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

SceneObject* SceneObject::Create(const std::string& name, Transform* parent) {
    return World::Get().CreateObject(name, parent);
}

// Gathers all loaded objects before comparing names, so the cost grows with the world on each
// call. When names repeat, the first is returned, going root by root with parents ahead of their
// children.
SceneObject* SceneObject::Find(const std::string& name, bool includeInactive) {
    for (SceneObject* object : AllLoaded(includeInactive)) {
        if (object->name_ == name) {
            return object;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::AllLoaded(bool includeInactive) {
    std::vector<SceneObject*> all;
    for (SceneObject* root : World::Get().Roots()) {
        collectSubtree(root, includeInactive, all);
    }
    return all;
}

std::vector<Component*> SceneObject::ofKind(const std::type_info& asked, bool (*matches)(Component&),
                                            bool includeInactive, bool firstOnly) {
    return World::Get().ComponentsOfKind(std::type_index(asked), matches, includeInactive, firstOnly);
}

std::vector<SceneObject*> SceneObject::subtree(bool includeInactive) const {
    std::vector<SceneObject*> all;
    // An inactive object, or one below an inactive ancestor, gives an empty list without the
    // object itself, unless inactive ones are asked for.
    if (!includeInactive && !ActiveInHierarchy()) {
        return all;
    }
    // The start object counts as active here when its ancestors are; only its own branch is filtered.
    all.push_back(const_cast<SceneObject*>(this));
    for (Transform* child : transform_->Children()) {
        collectSubtree(child->GetSceneObject(), includeInactive, all);
    }
    return all;
}

// Nearest first: the object itself, then its parent, with the root last.
std::vector<SceneObject*> SceneObject::SelfAndAncestors() const {
    std::vector<SceneObject*> chain;
    for (const Transform* t = transform_; t; t = t->Parent()) {
        chain.push_back(t->GetSceneObject());
    }
    return chain;
}

void SceneObject::SetLayer(int layer) {
    if (!Layers::IsValid(layer)) {
        Log::Error("A layer number runs from 0 to 31; " + std::to_string(layer) + " refused for " + name_);
        return;
    }
    // Applies to this object alone; its children keep their layers.
    layer_ = layer;
}

bool SceneObject::SetLayerByName(std::string_view name) {
    int layer = Layers::NameToLayer(name);
    if (layer < 0) {
        Log::Error("No layer is called " + std::string(name) + "; " + name_ + " stays on layer " +
                   std::to_string(layer_));
        return false;
    }
    // Needs no range check, as NameToLayer returns either -1 or a valid layer number.
    layer_ = layer;
    return true;
}

std::string SceneObject::LayerName() const {
    return Layers::LayerToName(layer_);
}

bool SceneObject::ActiveInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->Parent()) {
        if (!t->GetSceneObject()->activeSelf_) {
            return false;
        }
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Asked before and after the flag changes, because the flag alone doesn't decide. Under an
    // inactive parent both answers are false, so the flag is stored and the world hears nothing;
    // under active ancestors the answers differ and the world is told.
    bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) {
        World::Get().ActivationChanged(this, nowActive);
    }
}

void SceneObject::MarkPersistent() {
    // IsPersistent and SceneName read only the root's scene id, so marking a child would have no
    // effect on either. Marking a root covers everything below it.
    if (transform_->Parent()) {
        Log::Warning("Only a top-level object can persist across scene loads: " + name_);
        return;
    }
    sceneId_ = World::kPersistentScene;
}

bool SceneObject::IsPersistent() const {
    return rootOf(this)->sceneId_ == World::kPersistentScene;
}

std::string SceneObject::SceneName() const {
    return World::Get().SceneNameOf(rootOf(this)->sceneId_);
}

void SceneObject::adopt(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    if (dynamic_cast<Transform*>(raw)) {
        if (transform_) {
            // Thrown before anything has been changed, so the object keeps its first transform and
            // the refused component is freed with the unique_ptr.
            throw std::logic_error("a scene object has exactly one transform: " + name_);
        }
        transform_ = static_cast<Transform*>(raw);
    } else if (auto* rect = dynamic_cast<LayoutRect*>(raw)) {
        // The object's transform is used without a check here, so it must have been adopted before
        // any layout rectangle.
        if (transform_->rect_) {
            throw std::logic_error("a scene object has at most one layout rectangle: " + name_);
        }
        transform_->rect_ = rect;
        // LayoutRect reads and moves its position through this pointer, so it is set before the
        // world hears of the component below.
        rect->transform_ = transform_;
    }
    raw->owner_ = this;
    raw->attachIndex_ = nextAttachIndex_++;
    components_.push_back(std::move(component));
    // Comes last, so the world gets a component that already has its owner and index and is in the
    // object's list.
    World::Get().ComponentAttached(raw);
}

void Destroy(SceneObject* object) {
    World::Get().RequestDestroy(object);
}

void Destroy(Component* component) {
    World::Get().RequestDestroy(component);
}

void Destroy(SceneObject* object, float seconds) { World::Get().RequestDestroy(object, seconds); }

}  // namespace Engine
