#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "assets/loaders/LoadSpriteBase.h"
#include "storage/master/ItemMasters.h"

namespace Brevant::Core::Manager {

// The ticket exchange's music backgrounds, by the item id of an amenity.
class TicketExchangeMusicBg : public LoadSpriteBase<std::int32_t> {
public:
    using LoadSpriteBase::LoadSprite;
    // The picture belongs to the item the amenity grants, not to the amenity row.
    void LoadSprite(const Data::TypeMap::MasterData::AmenityMst& amenity, SpriteCallback onLoad) {
        LoadSprite(amenity.itemMstId, std::move(onLoad));
    }

protected:
    std::string directoryName() const override { return "ticketexchangemusicbg"; }
};

}  // namespace Brevant::Core::Manager
