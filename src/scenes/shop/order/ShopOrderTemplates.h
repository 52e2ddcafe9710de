#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::Shop {

// The order flow's templates: in the shop's directory the order dialog "PopUpShopSmall" (its question,
// the product's row and the transaction-terms button), the result "PopUpShopSmall2" (paid and free
// jewels before and after, and the bonus line), the spending alert "PopUpShopSmall3" and the guardian's
// consent "PopUpShopParentalControl" (its question and the transaction-terms button); and in the common
// directory the campaign pack's confirmation "PopUpJewelBuy".
class ShopOrderTemplates {
public:
    static constexpr const char* CampaignName = "PopUpJewelBuy";
    static constexpr const char* ConsentKey = "Shop_0026";
    static constexpr const char* CampaignKey = "Shop_0027";
    static constexpr const char* AlertKey = "Shop_0028";
    static constexpr const char* BeforeKey = "Shop_0029";
    static constexpr const char* AfterKey = "Shop_0030";
    static constexpr const char* ChargeKey = "Shop_0031";
    static constexpr const char* FreeKey = "Shop_0032";
    static constexpr const char* BonusKey = "Shop_0033";
    static constexpr const char* TransactionTermsKey = "Shop_0037";

    // The four of the shop's directory, under their plain names.
    static std::vector<std::shared_ptr<Engine::Asset>> Set();

    static void BuildOrder(Engine::SceneObject& root);
    static void BuildResult(Engine::SceneObject& root);
    static void BuildAlert(Engine::SceneObject& root);
    static void BuildConsent(Engine::SceneObject& root);
    static void BuildCampaign(Engine::SceneObject& root);
};

}  // namespace Brevant::Scenes::Shop
