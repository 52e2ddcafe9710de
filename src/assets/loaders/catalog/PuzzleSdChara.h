/*
 * Names small-character atlases for the shared atlas loader and lets a member row stand in for its
 * id.
 */
#pragma once

#include <string>
#include <utility>

#include "assets/loaders/LoadAtlasBase.h"
#include "storage/master/MemberMasters.h"

namespace Brevant::Core::Manager {

// The small-character pictures of the puzzle, by member id.
class PuzzleSdChara : public LoadAtlasBase {
public:
    using LoadAtlasBase::LoadSprite;
    void LoadSprite(const Data::TypeMap::MasterData::MemberMst& member, SpriteCallback onLoad) {
        // Goes by the member's own id, not its costume's, so a costume change keeps the picture.
        LoadSprite(member.memberMstId, std::move(onLoad));
    }

protected:
    std::string directoryName() const override { return "puzzlesdchara"; }
    std::string assetNameFormat() const override { return "puzzlesdchara{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager
