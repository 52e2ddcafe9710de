/*
 * Points the shared sprite loader at the title icon directory and lets a title row stand in for
 * its id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "assets/loaders/LoadSpriteBase.h"
#include "storage/master/ItemMasters.h"

namespace Brevant::Core::Manager {

// Title icons, by title id.
class TitleIconTexture : public LoadSpriteBase<std::int32_t> {
public:
    using LoadSpriteBase::LoadSprite;
    void LoadSprite(const Data::TypeMap::MasterData::TitleMst& title, SpriteCallback onLoad) {
        LoadSprite(title.titleMstId, std::move(onLoad));
    }

protected:
    // The directory does not follow the class name: title icons are kept under achievement.
    std::string directoryName() const override { return "achievement"; }
};

}  // namespace Brevant::Core::Manager
