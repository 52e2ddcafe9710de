#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

class Transform;

// An object in a scene: a name, an active flag, a tag, a layer, a transform (always its first
// component) and further components. Scene objects are owned by the engine; keep a Ref<SceneObject>
// to hold on to one across frames, since destroyed objects are freed at the end of the frame.
class SceneObject : public Object {
public:
    // A new top-level object in the active scene, or a child of `parent`.
    static SceneObject* Create(const std::string& name = "SceneObject", Transform* parent = nullptr);

    // The first object with this name among the loaded scenes, in hierarchy order.
    static SceneObject* Find(const std::string& name, bool includeInactive = false);
    // Every loaded object in hierarchy order: top-level objects in creation order, each before its children.
    static std::vector<SceneObject*> AllLoaded(bool includeInactive = true);

    // The first component of the type among the loaded objects, in hierarchy order, and all of them. They
    // come from the engine's list of live components by type, so a search costs what the type's
    // components cost, not the scene's.
    template <class T>
    static T* FindComponentOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindComponentsOfType(bool includeInactive = false);

    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    // A layer number outside 0..31 is refused with a logged error.
    void SetLayer(int layer);
    // The layer Layers knows by this name; an unknown name is refused with a logged error.
    bool SetLayerByName(std::string_view name);
    std::string LayerName() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Survives scene loads. Only a top-level object can persist; for a child this logs a warning.
    void MarkPersistent();
    bool IsPersistent() const;
    // Name of the scene the object belongs to ("" for persistent objects).
    std::string SceneName() const;

    bool IsDestroyRequested() const { return destroyRequested_; }

    Transform* GetTransform() const { return transform_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* match = dynamic_cast<T*>(c.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        collectOwn(found);
        return found;
    }

    // This object's components and those of every object below it, in hierarchy order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        for (SceneObject* object : subtree(includeInactive)) {
            object->collectOwn(found);
        }
        return found;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        for (SceneObject* object : subtree(includeInactive)) {
            if (T* match = object->GetComponent<T>()) {
                return match;
            }
        }
        return nullptr;
    }

    // This object's component, or the nearest ancestor's.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    size_t ComponentCount() const { return components_.size(); }

    // This object and every object below it in hierarchy order; inactive branches are skipped unless asked.
    std::vector<SceneObject*> subtree(bool includeInactive) const;
    // This object, then its parent and so on up to the top level.
    std::vector<SceneObject*> SelfAndAncestors() const;

private:
    friend class World;
    friend class Transform;

    explicit SceneObject(std::string name);

    template <class T>
    static bool isKind(Component& component);
    static std::vector<Component*> ofKind(const std::type_info& asked, bool (*matches)(Component&),
                                          bool includeInactive, bool firstOnly);

    // The component's steps are read off its own type here, where that type is known.
    template <class T>
    void attach(std::unique_ptr<T> component) {
        component->steps_ = Component::StepsOf<T>();
        adopt(std::move(component));
    }
    void adopt(std::unique_ptr<Component> component);

    template <class T>
    void collectOwn(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* match = dynamic_cast<T*>(c.get())) {
                out.push_back(match);
            }
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    int sceneId_ = 0;             // meaningful on top-level objects; children follow their top-level object
    uint32_t hierarchyRank_ = 0;  // place in hierarchy order, renumbered by World when it is needed
    uint32_t nextAttachIndex_ = 0;
    uint32_t watchers_ = 0;  // what World tells when the object leaves
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// Marks an object (with everything below it) or a single component for destruction at the end of the
// frame. None and already marked targets are ignored.
void Destroy(SceneObject* object);
void Destroy(Component* component);
// After `seconds` of scaled time (none at time scale 0), at the end of that frame; 0 or less is at once.
// A delay that is not a number is refused with a logged error.
void Destroy(SceneObject* object, float seconds);
template <class T>
void Destroy(const Ref<T>& ref) {
    Destroy(ref.Get());
}

}  // namespace Engine

template <class T>
T* Engine::Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

template <class T>
T* Engine::SceneObject::GetComponentInParent() const {
    for (SceneObject* object : SelfAndAncestors()) {
        if (T* match = object->GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
bool Engine::SceneObject::isKind(Component& component) {
    return dynamic_cast<T*>(&component) != nullptr;
}

template <class T>
T* Engine::SceneObject::FindComponentOfType(bool includeInactive) {
    const std::vector<Component*> first = ofKind(typeid(T), &isKind<T>, includeInactive, true);
    return first.empty() ? nullptr : dynamic_cast<T*>(first.front());
}

template <class T>
std::vector<T*> Engine::SceneObject::FindComponentsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (Component* component : ofKind(typeid(T), &isKind<T>, includeInactive, false)) {
        found.push_back(dynamic_cast<T*>(component));
    }
    return found;
}
