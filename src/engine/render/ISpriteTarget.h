#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace Engine {

// A component that draws one sprite (a world sprite, a UI image): what animation clips and track
// timelines swap pictures on.
class ISpriteTarget {
public:
    virtual ~ISpriteTarget() = default;
    virtual const std::shared_ptr<Sprite>& GetSprite() const = 0;
    virtual void SetSprite(std::shared_ptr<Sprite> sprite) = 0;
};

}  // namespace Engine
