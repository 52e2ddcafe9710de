#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Named sprites cut from one or more textures, kept in the order the sheet lists them (the order
// frame-by-frame animations step through).
class SpriteSheet : public Asset {
public:
    // A sprite with an empty name is named "<sheet name>_<index>".
    void Add(std::shared_ptr<Sprite> sprite);

    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites_; }
    size_t Count() const { return sprites_.size(); }
    // The first sprite of that name, or none.
    std::shared_ptr<Sprite> Find(std::string_view name) const;

private:
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace Engine
