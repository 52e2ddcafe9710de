#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Camera;
class Canvas;
class Graphic;
class SceneObject;

// A graphic under a screen point: where the point met it, and where it sorts among the other hits.
struct PointerHit {
    Graphic* graphic = nullptr;
    SceneObject* object = nullptr;
    Canvas* canvas = nullptr;
    const Camera* camera = nullptr;  // the canvas's event camera; none for an overlay
    Vec2 screenPosition;
    Vec2 worldPosition;
    // Overlays in front of everything, then by the depth of the camera that draws the canvas.
    float viewRank = 0.0f;
    DrawOrder order;
};

}  // namespace Engine
