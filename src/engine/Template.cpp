/*
 * Creates an object named after the template and lets the builder fill it, all within one world
 * batch.
 */
#include "engine/Template.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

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
        // A standard exception from the builder is only logged, so the batch still ends and the
        // caller gets the object as far as it was built.
        Log::Error("Exception while building template " + Name() + ": " + e.what());
    }
    world.EndBatch();
    return root;
}

}  // namespace Engine
