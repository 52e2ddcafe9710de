#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The ticket list's banners, by the item id of an amenity.
class TicketListBanner : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "ticketlistbanner"; }
};

}  // namespace Brevant::Core::Manager
