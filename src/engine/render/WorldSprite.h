#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/IColorTarget.h"
#include "engine/render/ISpriteTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"

namespace Engine {

// Draws a sprite at its object's place in the world, its pivot on the object's position, tinted by a
// colour and mirrored on either axis. Sliced, it is stretched to a size in world units while its border
// keeps its width.
class WorldSprite : public Renderer, public IColorTarget, public ISpriteTarget {
public:
    const std::shared_ptr<Sprite>& GetSprite() const override { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) override { sprite_ = std::move(sprite); }
    Color GetColor() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    SpriteDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }

    void Emit(DrawList& list, const DrawOrder& order) override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vec2 size_{1.0f, 1.0f};
};

}  // namespace Engine
