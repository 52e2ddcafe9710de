#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Brevant::Extensions::Objects {

class TextureExtension {
public:
    // (0, 0, width, height) in pixels.
    static Engine::Rect getRect(const Engine::Texture& texture);
    // A sprite over the whole texture at the engine's 100 pixels per unit, the pivot a fraction of its
    // size; none for no texture.
    static std::shared_ptr<Engine::Sprite> ToSprite(const std::shared_ptr<Engine::Texture>& texture);
    static std::shared_ptr<Engine::Sprite> ToSprite(const std::shared_ptr<Engine::Texture>& texture,
                                                    Engine::Vec2 pivot);
};

}  // namespace Brevant::Extensions::Objects
