#pragma once

#include "engine/scene/SceneObject.h"

namespace Brevant::UI {

// "Common/ItemIcon": the item's picture with its count in the lower right corner.
class ItemIconTemplate {
public:
    static constexpr float Size = 96.0f;

    static void Build(Engine::SceneObject& root);
};

}  // namespace Brevant::UI
