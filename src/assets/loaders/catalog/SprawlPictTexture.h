#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "assets/loaders/LoadSpriteBase.h"
#include "storage/master/MemberMasters.h"

namespace Brevant::Core::Manager {

// The photo studio's member pictures, by member id, in a sprite cache of its own that scene changes leave
// alone.
class SprawlPictTexture : public LoadSpriteBase<std::int32_t> {
public:
    using LoadSpriteBase::LoadSprite;
    void LoadSprite(const Data::TypeMap::MasterData::MemberMst& member, SpriteCallback onLoad) {
        LoadSprite(member.memberMstId, std::move(onLoad));
    }
    static std::string DirectoryName() { return "sprawlpict"; }
    static std::string AssetNameFormat() { return "sprawlpict{0:00000000}"; }

protected:
    std::string directoryName() const override { return DirectoryName(); }
    std::string fileNameFormat() const override { return AssetNameFormat(); }
    bool isShareSpriteCache() const override { return false; }
};

}  // namespace Brevant::Core::Manager
