#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace Engine {

class Material;

enum class SpriteDrawMode {
    Simple,  // the sprite at its own size
    Sliced,  // stretched to a size, its border kept and the rest stretched
};

// The edges of a sliced sprite's cells along one axis: the outer edges and the two border lines, in
// drawn units and in texture coordinates. Borders wider than the drawn length shrink together, so the
// two never overlap.
struct SliceEdges {
    std::array<float, 4> position;
    std::array<float, 4> texture;

    static SliceEdges Along(float start, float length, float borderLow, float borderHigh, float texStart,
                            float texEnd, float texBorderLow, float texBorderHigh);
};

// How a sprite is laid into a draw list: where, tinted, mirrored, and in which mode.
struct SpriteGeometry {
    const Sprite* sprite = nullptr;
    Affine2D world;
    Color tint = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    Vec2 size;  // in world units, for the sliced mode

    // Adds the sprite's quads (one, or nine when sliced); a sprite without a texture adds nothing. The
    // pivot lands on the world map's origin, and mirroring turns about it.
    void Emit(DrawList& list, const DrawOrder& order, const Material* material) const;
};

}  // namespace Engine
