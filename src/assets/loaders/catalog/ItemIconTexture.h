/*
 * Points the shared sprite loader at the item icon directory and lets an item row stand in for its
 * id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "assets/loaders/LoadSpriteBase.h"
#include "storage/master/ItemMasters.h"

namespace Brevant::Core::Manager {

// Item icons, by item id.
class ItemIconTexture : public LoadSpriteBase<std::int32_t> {
public:
    using LoadSpriteBase::LoadSprite;
    void LoadSprite(const Data::TypeMap::MasterData::ItemMst& item, SpriteCallback onLoad) {
        // Resolves to the inherited id overload, which the using-declaration keeps visible.
        LoadSprite(item.itemMstId, std::move(onLoad));
    }

protected:
    std::string directoryName() const override { return "item"; }
};

}  // namespace Brevant::Core::Manager
