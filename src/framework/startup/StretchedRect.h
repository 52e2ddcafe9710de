#pragma once

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::Core::Scene {

// Lays the object over the whole of its parent's rectangle.
inline Engine::LayoutRect* StretchedRect(Engine::SceneObject* object) {
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(object);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return rect;
}

}  // namespace Brevant::Core::Scene
