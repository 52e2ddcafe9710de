#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

namespace Brevant::Scenes::Cards {

// The contents of the card box expansion ("Card/UIPopupCardMaxLimitter": what a step buys, the box
// size before and after, the jewels held and needed between the minus and plus buttons) and of its
// confirmation ("Card/UIPopupCardMaxLimitterConfirmation": the jewels, the free and paid balances, the
// box size, and the links to the purchase history and the transaction terms), laid out for the reference
// portrait screen; the screens with an add-slots button put them in their "Card" set.
class CardMaxLimitterTemplates {
public:
    static constexpr float Width = 600.0f;
    static constexpr const char* HaveJewelKey = "CardLimit_0001";
    static constexpr const char* NeedJewelKey = "CardLimit_0002";
    static constexpr const char* CardBoxKey = "CardLimit_0003";
    static constexpr const char* GoldHistoryKey = "CardLimit_0004";
    static constexpr const char* FreeJewelKey = "PreGame_0021";
    static constexpr const char* PaidJewelKey = "PreGame_0022";
    static constexpr const char* TransactionTermsKey = "TopMenu_0002";

    static std::vector<std::shared_ptr<Engine::Asset>> Set();
};

}  // namespace Brevant::Scenes::Cards
