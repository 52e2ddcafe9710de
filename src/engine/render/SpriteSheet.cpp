/*
 * Appends sprites to a sheet and finds them by name with a linear scan.
 */
#include "engine/render/SpriteSheet.h"

namespace Engine {

void SpriteSheet::Add(std::shared_ptr<Sprite> sprite) {
    if (!sprite) {
        return;
    }
    if (sprite->Name().empty()) {
        // Counted before the push: an unnamed third sprite in the sheet "hero" becomes "hero_2".
        sprite->SetName(Name() + "_" + std::to_string(sprites_.size()));
    }
    sprites_.push_back(std::move(sprite));
}

std::shared_ptr<Sprite> SpriteSheet::Find(std::string_view name) const {
    for (const auto& sprite : sprites_) {
        if (sprite->Name() == name) {
            return sprite;
        }
    }
    return nullptr;
}

}  // namespace Engine
