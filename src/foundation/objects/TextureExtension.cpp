/*
 * Turns a whole texture into a sprite: the short ToSprite supplies a central pivot and hands on to
 * the full one, which takes its rectangle from getRect.
 */
#include "foundation/objects/TextureExtension.h"

namespace Brevant::Extensions::Objects {

Engine::Rect TextureExtension::getRect(const Engine::Texture& texture) {
    return {0.0f, 0.0f, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

std::shared_ptr<Engine::Sprite> TextureExtension::ToSprite(const std::shared_ptr<Engine::Texture>& texture) {
    return ToSprite(texture, {0.5f, 0.5f});
}

std::shared_ptr<Engine::Sprite> TextureExtension::ToSprite(const std::shared_ptr<Engine::Texture>& texture,
                                                           Engine::Vec2 pivot) {
    // This check has to come before getRect, whose argument dereferences the pointer.
    if (!texture) {
        return nullptr;
    }
    return std::make_shared<Engine::Sprite>(texture, getRect(*texture), pivot);
}

}  // namespace Brevant::Extensions::Objects
