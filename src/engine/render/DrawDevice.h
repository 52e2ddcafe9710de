#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace Engine {

// What a drawing backend offers the engine's drawing: a picture of some pixels, views onto it, batches
// of triangles and reading the picture back. Everything here is in device pixels, which run from the
// top left corner down, as the picture is stored (a rectangle's y is its top edge).
class DrawDevice {
public:
    virtual ~DrawDevice() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Confines the drawing that follows to the rectangle, filled first with `clear` when one is given.
    virtual void BeginView(const Rect& screenRect, std::optional<Color> clear) = 0;
    // Triangles by index into `vertices`, placed in device pixels; no texture means plain colour.
    virtual void DrawGeometry(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                              std::span<const int> indices) = 0;
    // The finished picture's pixels in the rectangle (cut to the picture).
    virtual std::shared_ptr<Texture> ReadPixels(const Rect& screenRect) = 0;

    // How many batches reached the device since it was made.
    uint64_t GeometryCalls() const { return geometryCalls_; }

protected:
    void countGeometryCall() { ++geometryCalls_; }

private:
    uint64_t geometryCalls_ = 0;
};

}  // namespace Engine
