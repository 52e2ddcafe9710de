#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Camera;

// A component that may turn away a hit on a graphic at or below its object, up to the root canvas: the
// hit test asks every one on the graphic's object and on its ancestors, so one filter can close a whole
// region of the screen.
class IHitFilter {
public:
    virtual ~IHitFilter() = default;
    // `camera` is the one the canvas is seen through; none for an overlay canvas.
    virtual bool AcceptsHit(Vec2 screenPoint, const Camera* camera) const = 0;
};

}  // namespace Engine
