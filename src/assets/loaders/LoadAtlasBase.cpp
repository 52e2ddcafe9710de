#include "assets/loaders/LoadAtlasBase.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Core::Manager {

using Extensions::ActionExtension;

void LoadAtlasBase::LoadSprites(const std::string& assetName, SpritesCallback onLoad) {
    LoadAsset(getEncryptedPath(assetName), assetName, std::move(onLoad));
}

void LoadAtlasBase::LoadSprite(const std::string& assetName, const std::string& spriteName,
                               SpriteCallback onLoad) {
    LoadSprites(assetName, [spriteName, onLoad = std::move(onLoad)](const Sprites& sprites) {
        auto named = std::find_if(sprites.begin(), sprites.end(),
                                  [&](const auto& sprite) { return sprite && sprite->Name() == spriteName; });
        ActionExtension::SafeCall(onLoad, named == sprites.end() ? nullptr : *named);
    });
}

void LoadAtlasBase::LoadSprite(const std::string& assetName, SpriteCallback onLoad) {
    LoadSprites(assetName, [onLoad = std::move(onLoad)](const Sprites& sprites) {
        ActionExtension::SafeCall(onLoad, sprites.empty() ? nullptr : sprites.front());
    });
}

bool LoadAtlasBase::IsExists(std::int64_t objectId) {
    std::error_code unreadable;
    return std::filesystem::exists(getEncryptedPath(assetNameOf(objectId)), unreadable);
}

std::string LoadAtlasBase::assetNameOf(std::int64_t objectId) const {
    return Solvane::CompositeFormat::Format(assetNameFormat(), objectId);
}

}  // namespace Brevant::Core::Manager
