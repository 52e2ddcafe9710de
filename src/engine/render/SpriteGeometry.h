#pragma once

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
