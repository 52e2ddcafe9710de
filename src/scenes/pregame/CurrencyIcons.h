#pragma once

#include <cstdint>
#include <optional>

#include "scenes/pregame/shared/PuzzleItem.h"

namespace Brevant::App::PreGame {

// The item rows whose icons stand for gold, jewels and a boost item's ticket beside a cost.
class CurrencyIcons {
public:
    // The first item master row of the coin category; none when there is none.
    static std::optional<std::int32_t> Gold();
    // The first item master row of the jewel category; none when there is none.
    static std::optional<std::int32_t> Jewel();
    // The icon of the way the item is paid: gold, jewels or its own row for a ticket.
    static std::optional<std::int32_t> Of(const PuzzleItem& item, PuzzleItem::ConsumeType payment);
};

}  // namespace Brevant::App::PreGame
