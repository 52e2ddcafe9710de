#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "assets/loaders/ResourceLoadBase.h"
#include "assets/loaders/SpriteCache.h"
#include "engine/core/Session.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Core::Manager {

// The base of the loaders that hand out sprites made from single pictures, each picture a texture in a
// package of its own, named by an id through the loader's name format or by its asset name. The sprite
// covers the whole texture with its pivot in the centre and is kept in a sprite cache: one of 16 that
// every sharing loader of the id type shares, keyed by asset name alone, or one of the loader's own.
// A picture that fails leaves an empty entry, so later requests get nothing at once until the entry is
// evicted or cleared.
template <class ObjectIdType>
class LoadSpriteBase : public ResourceLoadBase<Engine::Texture> {
public:
    using SpriteCallback = std::function<void(const std::shared_ptr<Engine::Sprite>&)>;
    using TextureCallback = ResourceLoadBase<Engine::Texture>::OnLoad;

    static constexpr std::uint32_t SharedCacheCapacity = 16;

    void Init(std::shared_ptr<AssetPackageCache> sharedCache) override {
        const std::uint32_t capacity = sharedCache->Capacity();
        ResourceLoadBase::Init(std::move(sharedCache));
        if (isShareSpriteCache()) {
            spriteCache = &Engine::Session::Current().Get<Shared>().cache;
        } else {
            ownCache = std::make_unique<SpriteCache>(capacity, false);
            spriteCache = ownCache.get();
        }
    }
    // Empties the sprite cache, so on a sharing loader every sharing loader's sprites, and the names.
    void CacheClear() override {
        // A loader destroyed before it was bound has no cache yet.
        if (spriteCache) {
            spriteCache->Clear();
        }
        formatedNameDict.clear();
    }

    // The asset name of an id, worked out once per id.
    const std::string& getFileName(ObjectIdType objectId) {
        auto found = formatedNameDict.find(objectId);
        if (found == formatedNameDict.end()) {
            found = formatedNameDict
                        .emplace(objectId, Solvane::CompositeFormat::Format(fileNameFormat(), objectId))
                        .first;
        }
        return found->second;
    }

    void loadAsset(ObjectIdType objectId, TextureCallback onLoad) {
        loadAsset(getFileName(objectId), std::move(onLoad));
    }
    // The package file and the texture inside it both bear the name.
    void loadAsset(const std::string& assetName, TextureCallback onLoad) {
        LoadAsset(getEncryptedPath(assetName), assetName, std::move(onLoad));
    }
    void LoadSprite(ObjectIdType objectId, SpriteCallback onLoad) {
        const std::string& name = getFileName(objectId);
        spriteOf(name, name, std::move(onLoad));
    }
    // Cached under the name format applied to the name, loaded from the package of the name itself.
    void LoadSprite(const std::string& assetName, SpriteCallback onLoad) {
        spriteOf(Solvane::CompositeFormat::Format(fileNameFormat(), assetName), assetName, std::move(onLoad));
    }
    // The id's sprite is cached, or its package file is on the device.
    bool IsExist(ObjectIdType objectId) {
        const std::string& name = getFileName(objectId);
        std::error_code unreadable;
        return spriteCache->Exist(name) || std::filesystem::exists(getEncryptedPath(name), unreadable);
    }

protected:
    std::string directoryName() const override { return std::string(); }
    virtual std::string fileNameFormat() const { return directoryName() + "{0:00000000}"; }
    virtual bool isShareSpriteCache() const { return true; }

private:
    struct Shared {
        SpriteCache cache{SharedCacheCapacity, false};
    };

    // A hit answers before this returns; otherwise the texture is loaded and, unless the key was cached
    // meanwhile, made into the key's sprite.
    void spriteOf(const std::string& key, const std::string& assetName, SpriteCallback onLoad) {
        if (spriteCache->Exist(key)) {
            Extensions::ActionExtension::SafeCall(onLoad, spriteCache->Get(key));
            return;
        }
        Engine::Ref<LoadSpriteBase> self(this);
        loadAsset(assetName,
                  [self, key, onLoad = std::move(onLoad)](const std::shared_ptr<Engine::Texture>& texture) {
                      if (!self) {
                          return;
                      }
                      SpriteCache& sprites = *self->spriteCache;
                      if (!sprites.Exist(key)) {
                          sprites.Add(key, texture ? Engine::Sprite::Whole(texture) : nullptr);
                      }
                      Extensions::ActionExtension::SafeCall(onLoad, sprites.Get(key));
                  });
    }

    SpriteCache* spriteCache = nullptr;
    std::unique_ptr<SpriteCache> ownCache;
    std::unordered_map<ObjectIdType, std::string> formatedNameDict;
};

}  // namespace Brevant::Core::Manager
