#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// Splits a simple outline into convex pieces that Box2D can take: the outline is cut into triangles
// by ear clipping, and neighbouring pieces are merged across their shared edge while the union stays
// convex and within the vertex limit.
class ConvexPartition {
public:
    using Piece = std::vector<Vec2>;

    // Pieces wound counter-clockwise, whichever way the outline runs. Repeated points and points on a
    // straight run are dropped first. Empty when what is left is not a simple polygon with an area:
    // fewer than three points, no area, or edges that cross.
    static std::vector<Piece> Split(std::span<const Vec2> outline, std::size_t maxVertices);

    // Twice the signed area; positive for a counter-clockwise outline.
    static float DoubleArea(std::span<const Vec2> outline);
};

}  // namespace Engine
