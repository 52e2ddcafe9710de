#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Camera;

// A component beside a graphic that may turn away a hit the graphic's rectangle took: the hit test asks
// every one on the graphic's object.
class IHitFilter {
public:
    virtual ~IHitFilter() = default;
    // `camera` is the one the canvas is seen through; none for an overlay canvas.
    virtual bool AcceptsHit(Vec2 screenPoint, const Camera* camera) const = 0;
};

}  // namespace Engine
