#include "engine/scene/Template.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {

SceneObject* Template::Instantiate(Transform* parent) const {
    World& world = World::Get();
    world.BeginBatch();
    SceneObject* root = SceneObject::Create(Name(), parent);
    try {
        if (builder_) {
            builder_(*root);
        }
    } catch (const std::exception& e) {
        Log::Error("Exception while building template " + Name() + ": " + e.what());
    }
    world.EndBatch();
    return root;
}

}  // namespace Engine
