#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Math.h"
#include "engine/render/Vertex.h"

namespace Engine {

// A small convex polygon of vertices, as triangles are cut into by masks.
struct ClipPolygon {
    static constexpr size_t kCapacity = 24;
    std::array<Vertex, kCapacity> vertices;
    size_t count = 0;

    // What of the polygon lies inside the rectangle; colours and texture coordinates are carried along
    // the cut edges. Empty when nothing does.
    ClipPolygon ClippedTo(const Rect& rect) const;
    // Every position mapped; the rest stays.
    ClipPolygon Mapped(const Affine2D& map) const;
};

}  // namespace Engine
