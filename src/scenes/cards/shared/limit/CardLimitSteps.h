#pragma once

#include <cstdint>
#include <optional>

namespace Brevant::Scenes::Cards {

// The steps of a card box expansion: each step buys perAddCardLimit slots for perUseJewel jewels, from
// none up to as many as both the jewels held and the box's ceiling allow. The jewels needed and the box
// size after move together.
class CardLimitSteps {
public:
    std::int32_t cardLimitMax = 0;
    std::int32_t perUseJewel = 0;
    std::int32_t perAddCardLimit = 0;
    std::int32_t beforeCardLimit = 0;
    std::int32_t afterCardLimit = 0;
    std::int32_t jewel = 0;

    // The box as it is now, from the configuration and the player's bought slots; none when a
    // configuration row is missing or not a number.
    static std::optional<CardLimitSteps> Current();
    // The price of one step alone; none as above.
    static std::optional<std::int32_t> UnitPrice();

    // One step up (1), down (-1) or none (0), kept within what heldJewels and the ceiling allow.
    void Step(std::int32_t direction, std::uint64_t heldJewels);

    bool CanAdd(std::uint64_t heldJewels) const;
    bool CanRemove() const { return jewel != 0; }
    bool CanBuy() const { return jewel > 0; }
};

}  // namespace Brevant::Scenes::Cards
