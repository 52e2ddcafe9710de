#pragma once

#include <cstdint>
#include <vector>

#include "scenes/draws/card/CardGachaDirection.h"

namespace Brevant::Scenes::BrightwingShop {

// Makes the pack opening of a card play.
class CardGachaDirectionFactory {
public:
    static CardGachaDirection* Create(std::int32_t cardPackId, std::vector<std::uint64_t> cardIds);
};

}  // namespace Brevant::Scenes::BrightwingShop
