/*
 * Switches a scene object on or off through a Ref, resolved once so that the check and the call
 * use the same pointer.
 */
#include "foundation/objects/SceneObjectExtension.h"

namespace Brevant::Extensions::Objects {

void SceneObjectExtension::SafeSetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* alive = object.Get()) {
        alive->SetActive(active);
    }
}

}  // namespace Brevant::Extensions::Objects
