#include "engine/scene/Template.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {

SceneObject* Template::Instantiate(Transform* parent) const {
    return build(parent, std::nullopt);
}

SceneObject* Template::Instantiate(Transform* parent, bool active) const {
    return build(parent, active);
}

SceneObject* Template::build(Transform* parent, std::optional<bool> active) const {
    World& world = World::Get();
    world.BeginBatch();
    SceneObject* root = SceneObject::Create(Name(), parent);
    // Set before the builder runs as well as after it: what the builder adds to an instance that is to
    // be inactive never sees it active.
    if (active) {
        root->SetActive(*active);
    }
    try {
        if (builder_) {
            builder_(*root);
        }
    } catch (const std::exception& e) {
        Log::Error("Exception while building template " + Name() + ": " + e.what());
    }
    if (active) {
        root->SetActive(*active);
    }
    world.EndBatch();
    return root;
}

}  // namespace Engine
