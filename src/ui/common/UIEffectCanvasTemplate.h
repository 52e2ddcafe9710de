#pragma once

#include "engine/scene/SceneObject.h"

namespace Brevant::UI {

// "Common/UIEffectCanvas": an empty screen canvas that effects are put on.
class UIEffectCanvasTemplate {
public:
    static void Build(Engine::SceneObject& root);
};

}  // namespace Brevant::UI
