#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "ui/picture/TextureType.h"

namespace Brevant::UI {

// Turns a picture type into the call of its loader on the asset manager. A type a form does not handle,
// or a run without an asset manager, starts nothing and never calls back.
class UIImageRootObjectLoader {
public:
    using OnLoadSprite = std::function<void(const std::shared_ptr<Engine::Sprite>&)>;

    // The card pictures take the id widened to 64 bits; the characters' school-uniform types look the
    // member up from the character id.
    static void ReplaceTexture(TextureType type, std::int32_t objectId, OnLoadSprite onLoadSprite);
    // Only the card pictures.
    static void ReplaceTexture(TextureType type, std::int64_t objectId, OnLoadSprite onLoadSprite);
    static void ReplaceTexture(TextureType type, const std::string& assetBundleName,
                               OnLoadSprite onLoadSprite);
};

}  // namespace Brevant::UI
