#pragma once

#include "engine/scene/Component.h"
#include "foundation/objects/SceneObjectExtension.h"

namespace Brevant::Extensions::Objects {

class ComponentExtension {
public:
    // The component of type T on the object that carries `component`, added when it has none.
    template <class T>
    static T* TryGetComponent(const Engine::Component& component) {
        return SceneObjectExtension::TryGetComponent<T>(*component.GetSceneObject());
    }
};

}  // namespace Brevant::Extensions::Objects
