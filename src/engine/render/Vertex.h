#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

// One corner of a drawn triangle: where it is, its colour (which multiplies the texture's) and where it
// samples the texture (0..1 across, with v = 0 at the top row of the picture). Laid out as SDL's own
// vertex, so a batch reaches the renderer without a copy; a custom value a shader may read beside it
// travels in the DrawList's own stream instead.
struct Vertex {
    Vec2 position;
    Color32 color;
    Vec2 uv;
};

}  // namespace Engine
