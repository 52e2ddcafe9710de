#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::Extensions::Objects {

class SceneObjectExtension {
public:
    // The object's component of type T, added when it has none.
    template <class T>
    static T* TryGetComponent(Engine::SceneObject& object) {
        if (T* found = object.GetComponent<T>()) {
            return found;
        }
        return object.AddComponent<T>();
    }
    // Shows and runs, or hides and stops, an object that is still there; a destroyed one is left alone.
    static void SafeSetActive(const Engine::Ref<Engine::SceneObject>& object, bool active);
};

}  // namespace Brevant::Extensions::Objects
