/*
 * Names costume atlases for the shared atlas loader and lets a member stand in for its costume id.
 */
#pragma once

#include <string>
#include <utility>

#include "assets/loaders/LoadAtlasBase.h"
#include "storage/master/MemberMasters.h"

namespace Brevant::Core::Manager {

// Costume pictures, by costume id.
class CostumeImageTexture : public LoadAtlasBase {
public:
    using LoadAtlasBase::LoadSprite;
    // A member is drawn in its costume.
    void LoadSprite(const Data::TypeMap::MasterData::MemberMst& member, SpriteCallback onLoad) {
        // Members with the same costumeMstId share one picture, since the member's own id is not
        // used.
        LoadSprite(member.costumeMstId, std::move(onLoad));
    }
    static std::string DirectoryName() { return "costumeimage"; }
    // Pads to five digits: costume 42 gives costumeimage00042.
    static std::string AssetNameFormat() { return "costumeimage{0:00000}"; }

protected:
    std::string directoryName() const override { return DirectoryName(); }
    std::string assetNameFormat() const override { return AssetNameFormat(); }
};

}  // namespace Brevant::Core::Manager
