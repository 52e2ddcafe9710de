#pragma once

#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::UI {

// The overlay canvas of an app-wide part, laid out for the reference portrait screen.
class ScreenCanvas {
public:
    static Engine::Canvas* Add(Engine::SceneObject& root);
};

}  // namespace Brevant::UI
