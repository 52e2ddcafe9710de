#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "player/DataManager.h"
#include "player/User.h"

namespace Brevant::Scenes::Gacha {

// How many of an item the player holds, 0 without a row: the tickets a draw is paid with.
inline std::int32_t HeldItems(std::int32_t itemId) {
    const auto& items = Core::Manager::DataManager::Instance().User().UserItems;
    const auto held = items ? items->GetByItemId(itemId) : std::nullopt;
    return held ? std::max(held->itemNum, 0) : 0;
}

}  // namespace Brevant::Scenes::Gacha
