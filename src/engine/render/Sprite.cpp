/*
 * Describes a rectangle of a texture and converts its pixel size to world units. A pixels-per-unit
 * value that is not above zero is replaced by the default, so later divisions by it are valid.
 */
#include "engine/render/Sprite.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
               SpriteBorder border)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : kDefaultPixelsPerUnit),
      border_(border) {}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture) {
    Rect rect{0.0f, 0.0f, static_cast<float>(texture ? texture->Width() : 0),
              static_cast<float>(texture ? texture->Height() : 0)};
    auto sprite = std::make_shared<Sprite>(std::move(texture), rect);
    // The texture pointer was moved into the sprite, so it is read back from there.
    if (sprite->GetTexture()) {
        sprite->SetName(sprite->GetTexture()->Name());
    }
    return sprite;
}

Rect Sprite::LocalBounds() const {
    float width = rect_.width / pixelsPerUnit_;
    float height = rect_.height / pixelsPerUnit_;
    // A 200x100 rectangle at 100 pixels per unit with a centred pivot gives (-1, -0.5) with size 2
    // by 1.
    return {-pivot_.x * width, -pivot_.y * height, width, height};
}

}  // namespace Engine
