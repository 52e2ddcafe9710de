#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/loaders/ResourceLoadBase.h"
#include "engine/render/Sprite.h"

namespace Brevant::Core::Manager {

// The base of the loaders of atlas packages: a picture cut into named sprites, handed out whole, as
// its first sprite or as the sprite of a name. It keeps no cache of its own; repeated requests are
// served from the package cache.
class LoadAtlasBase : public ResourceLoadBase<Engine::Sprite[]> {
public:
    using Sprites = ResourceLoadBase<Engine::Sprite[]>::Asset;
    using SpritesCallback = ResourceLoadBase<Engine::Sprite[]>::OnLoad;
    using SpriteCallback = std::function<void(const std::shared_ptr<Engine::Sprite>&)>;

    // Every sprite of the atlas, in the package's order, or none.
    void LoadSprites(const std::string& assetName, SpritesCallback onLoad);
    void LoadSprites(std::int64_t objectId, SpritesCallback onLoad) {
        LoadSprites(assetNameOf(objectId), std::move(onLoad));
    }
    // The first sprite named so (exactly), or nothing.
    void LoadSprite(const std::string& assetName, const std::string& spriteName, SpriteCallback onLoad);
    // The first sprite of the atlas, or nothing when it has none.
    void LoadSprite(const std::string& assetName, SpriteCallback onLoad);
    void LoadSprite(std::int64_t objectId, SpriteCallback onLoad) {
        LoadSprite(assetNameOf(objectId), std::move(onLoad));
    }
    // The package file of the id is on the device; opens nothing.
    virtual bool IsExists(std::int64_t objectId);

protected:
    std::string directoryName() const override { return std::string(); }
    // Makes an asset name from an id.
    virtual std::string assetNameFormat() const = 0;
    std::string assetNameOf(std::int64_t objectId) const;
};

}  // namespace Brevant::Core::Manager
