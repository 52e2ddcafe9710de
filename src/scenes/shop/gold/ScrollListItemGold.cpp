/*
 * Fills one row from a product and hides what the product does not call for. The list's number
 * arrives at OnChangeNumber, which hands it with the row to OnUpdateNumber; UpdateDisplay then
 * writes the texts, the picture and the badges. Rows are reused for other products, so the
 * optional labels and badges are set on or off at every fill, never just switched on.
 */
#include "scenes/shop/gold/ScrollListItemGold.h"

#include <charconv>
#include <cstdint>

#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"
#include "scenes/shop/gold/GoldLogic.h"
#include "scenes/shop/purchase/PurchaseGameLibProductManager.h"
#include "ui/picture/TextureType.h"

namespace Brevant::Scenes::Shop {
namespace {

using Localizer::LocalizeUtil;
using Solvane::Purchase::GameLibProductSaleType;
using Solvane::Purchase::PurchaseGameLibProductManager;

void showObject(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// The whole text as an wholeInteger.
std::optional<std::int32_t> wholeInteger(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    // The parse must use up the whole text: "12" gives 12, while "12a" stops early and
    // "3000000000" overflows 32 bits, and both give none.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void ScrollListItemGold::UpdateDisplay(const QuentaGameLib::Product& product) {
    if (productName) {
        productName->SetText(product.getName());
    }
    if (description) {
        description->SetText(product.getDescription());
    }
    if (price) {
        price->SetText(product.getFormattedPrice());
    }
    if (campaigning) {
        // A product whose consumable value is 0 carries the campaign label even when its campaign
        // mode is 0.
        campaigning->GetSceneObject()->SetActive(product.getCampaignMode() != 0 || product.getConsumable() == 0);
    }
    if (limited) {
        const std::int32_t count = product.getLimitedCount();
        limited->GetSceneObject()->SetActive(count >= 1);
        if (count >= 1) {
            limited->SetText(Solvane::CompositeFormat::Format(LocalizeUtil::GetString(LimitedKey), count));
        }
    }
    // The thumbnail text serves as an item id only when it is a whole number; otherwise no texture
    // is requested.
    if (const std::optional<std::int32_t> itemId = wholeInteger(product.getThumbnail()); itemId && thumbnail) {
        thumbnail->ReplaceTexture(UI::TextureType::ItemIcon, *itemId);
    }
    showBadges(product);
    showBuyLimit(product.getEndDatetime());
}

void ScrollListItemGold::showBadges(const QuentaGameLib::Product& product) {
    // The two conditions exclude each other through amenity. With a free amount of 10, a campaign
    // pack shows objIconIncreaseExtra, and another product shows objIconIncrease unless its sale
    // type is CampaignNone; with 0 neither shows.
    const bool amenity = GoldLogic::IsCampaignPack(product.getProductId());
    const GameLibProductSaleType sale = PurchaseGameLibProductManager::GetProductSaleType(
        product.getCampaignMode(), product.getConsumable(), product.getLimitedCount());
    showObject(objIconIncrease, sale != GameLibProductSaleType::CampaignNone && !amenity && product.getFree() >= 1);
    showObject(objIconExtra, false);
    showObject(objIconIncreaseExtra, amenity && product.getFree() > 0);
}

void ScrollListItemGold::showBuyLimit(const std::string& endDatetime) {
    if (!buyLimit) {
        return;
    }
    // A sale without an end, or with one that does not read, shows no time left rather than a wrong one.
    const std::optional<Solvane::DateTime> end = ReadEndDatetime(endDatetime);
    // Set before the text and in both cases, so a reused row loses the time of its previous
    // product.
    SetActiveBuyLimit(end.has_value());
    if (end) {
        buyLimit->SetText(Solvane::CompositeFormat::Format(LocalizeUtil::GetString(BuyLimitKey),
                                                           Common::Utility::DateUtil::ToLimitedAtMusic(*end)));
    }
}

std::optional<Solvane::DateTime> ScrollListItemGold::ReadEndDatetime(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // The pattern includes the offset, so a time written without one does not read and gives none.
    return Solvane::DateTime::TryParseExact(text, "yyyy-MM-dd'T'HH:mm:sszzz");
}

void ScrollListItemGold::OnChangeNumber(int count) {
    if (OnUpdateNumber) {
        OnUpdateNumber(count, *this);
    }
}

void ScrollListItemGold::SetActiveBuyLimit(bool isActive) {
    if (buyLimit) {
        buyLimit->GetSceneObject()->SetActive(isActive);
    }
}

void ScrollListItemGold::IsPurchaseButtonHidden(bool hidden) {
    showObject(purchaseButton, !hidden);
}

void ScrollListItemGold::OnDestroy() {
    // Dropping the callback first releases whatever it captured and keeps a late notification from
    // filling a row that is going away.
    OnUpdateNumber = nullptr;
    ScrollListItemBase::OnDestroy();
}

}  // namespace Brevant::Scenes::Shop
