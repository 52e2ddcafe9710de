#pragma once

#include <string>
#include <utility>

#include "assets/loaders/LoadAtlasBase.h"
#include "storage/master/MemberMasters.h"

namespace Brevant::Core::Manager {

// The faces of the members on the puzzle pieces, by member id.
class PuzzleCharactorFaceTextures : public LoadAtlasBase {
public:
    using LoadAtlasBase::LoadSprite;
    void LoadSprite(const Data::TypeMap::MasterData::MemberMst& member, SpriteCallback onLoad) {
        LoadSprite(member.memberMstId, std::move(onLoad));
    }

protected:
    std::string directoryName() const override { return "puzzlecharafaces"; }
    std::string assetNameFormat() const override { return "puzzlecharafaces{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager
