#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

// The widths of a sprite's edges that keep their size when it is drawn sliced, in pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool IsEmpty() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
};

// A part of a texture to draw: its rectangle in the texture's pixels (x from the left, y from the top
// of the picture), the pivot (the point placed at the object's position, as a fraction of the
// rectangle with (0, 0) its lower left corner) and how many pixels make one world unit.
class Sprite : public Asset {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = kDefaultPixelsPerUnit, SpriteBorder border = {});
    // The whole texture, pivot in the middle.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const Rect& PixelRect() const { return rect_; }
    Vec2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& Border() const { return border_; }
    // The rectangle in world units, around the pivot.
    Rect LocalBounds() const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    SpriteBorder border_;
};

}  // namespace Engine
