/*
 * Points the shared sprite loader at the result background directory and lets a stage row stand in
 * for its id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "assets/loaders/LoadSpriteBase.h"
#include "storage/master/StageMasters.h"

namespace Brevant::Core::Manager {

// The result screen's backgrounds, by stage id.
class ResultBgTexture : public LoadSpriteBase<std::int32_t> {
public:
    using LoadSpriteBase::LoadSprite;
    void LoadSprite(const Data::TypeMap::MasterData::StageMst& stage, SpriteCallback onLoad) {
        // Resolves to the inherited id overload, which the using-declaration keeps visible.
        LoadSprite(stage.stageMstId, std::move(onLoad));
    }

protected:
    std::string directoryName() const override { return "resultbg"; }
};

}  // namespace Brevant::Core::Manager
