#pragma once

#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::Shop {

// The shop popup "PopUpShopBuy": the player's paid and free jewel counts over its three pages (jewel
// products, history, jewel pass), each hidden until the popup shows it, and the jewel terms, the
// payment-law notice and the close under them.
class ShopTemplates {
public:
    static constexpr const char* PopupName = "PopUpShopBuy";
    static constexpr const char* ChargeKey = "Shop_0031";
    static constexpr const char* FreeKey = "Shop_0032";
    static constexpr const char* JewelTermsKey = "PrefabShop_0005";
    static constexpr const char* TransactionTermsKey = "Shop_0037";
    static constexpr const char* GoldToHistoryKey = "PrefabShop_0002";
    static constexpr const char* GoldToJewelPassKey = "PrefabShop_0004";
    static constexpr const char* CloseKey = "PrefabShop_0014";

    static void BuildPopup(Engine::SceneObject& root);
};

}  // namespace Brevant::Scenes::Shop
