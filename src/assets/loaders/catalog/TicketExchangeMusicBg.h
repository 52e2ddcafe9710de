#pragma once

#include <cstdint>
#include <string>

#include "assets/loaders/LoadSpriteBase.h"

namespace Brevant::Core::Manager {

// The ticket exchange's music backgrounds, by the item id of an amenity.
class TicketExchangeMusicBg : public LoadSpriteBase<std::int32_t> {
protected:
    std::string directoryName() const override { return "ticketexchangemusicbg"; }
};

}  // namespace Brevant::Core::Manager
