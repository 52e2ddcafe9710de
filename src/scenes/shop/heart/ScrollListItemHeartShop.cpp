/*
 * Shows one offer in a row that the list may reuse for another. A number from the list goes out
 * through OnUpdateNumber together with the row, UpdateDisplay fills or clears the row, and a click
 * leaves through OnExchange. Both fill and clear end in SetButtonInteractable, which reads the
 * state they have just set.
 */
#include "scenes/shop/heart/ScrollListItemHeartShop.h"

#include "foundation/defines/GameDefine.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "player/User.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"

namespace Brevant::Scenes::HeartShop {
namespace {

using Define::GameDefine;
using Localizer::LocalizeUtil;

}  // namespace

void ScrollListItemHeartShop::UpdateDisplay(const HeartShopItem* shopItem, const CampaignItem* campaign) {
    using namespace Data::TypeMap::MasterData;
    auto& masters = Core::Manager::MasterDBManager::Instance();
    const auto offer = shopItem ? masters.Get<ShopHeartMstTable>().GetSingleData([shopItem](const ShopHeartMst& row) {
        return row.itemTag == shopItem->itemTag;
    })
                                : nullptr;
    if (!offer) {
        clear();
        return;
    }
    // The count starts from the offer and grows by the campaign's addition: 10 hearts with an
    // addition of 2 give 12, the number used by the icon, the title and the button's limit. The
    // campaign text gets the two parts separately.
    heartCount = shopItem->itemNum;
    std::string campaignText;
    if (campaign) {
        campaignText = LocalizeUtil::GetString("Shop_0013", shopItem->itemNum, campaign->additionValue);
        heartCount += campaign->additionValue;
    }
    if (campaigning) {
        campaigning->SetActive(campaign != nullptr);
    }
    const auto item = masters.Get<ItemMstTable>().GetSingleData(offer->itemId);
    shownItem = offer->itemId;
    if (thumbnail) {
        thumbnail->GetSceneObject()->SetActive(true);
        thumbnail->Init(offer->itemId, heartCount);
    }
    if (title) {
        // A missing item row only leaves the name empty; the offer still counts as filled and can
        // be exchanged.
        title->SetText(Solvane::CompositeFormat::Format(titleFormat(), item ? item->itemName : std::string(),
                                                        heartCount, campaignText));
    }
    if (priceText) {
        priceText->SetText(std::to_string(offer->jewelNum));
    }
    price = offer->jewelNum;
    itemTag = offer->itemTag;
    filled = true;
    // Must come last, since it reads both heartCount and filled.
    SetButtonInteractable();
}

void ScrollListItemHeartShop::clear() {
    // Called for its side effect: it saves the title's format before the text is emptied below.
    // Otherwise a row cleared before its first fill would save an empty format and show blank
    // titles from then on.
    titleFormat();
    filled = false;
    heartCount = 0;
    shownItem = 0;
    price = 0;
    itemTag = 0;
    if (thumbnail) {
        thumbnail->GetSceneObject()->SetActive(false);
    }
    if (campaigning) {
        campaigning->SetActive(false);
    }
    if (title) {
        title->SetText("");
    }
    if (priceText) {
        priceText->SetText("");
    }
    SetButtonInteractable();
}

void ScrollListItemHeartShop::SetButtonInteractable() {
    if (!exchangeButton) {
        return;
    }
    std::int32_t hearts = 0;
    std::int32_t leftTime = 0;
    Core::Manager::DataManager::Instance().User().GetHeartAndRecoverLeftTime(hearts, leftTime);
    // Wide enough that no count from an answer can wrap the sum.
    const std::int64_t after = static_cast<std::int64_t>(heartCount) + hearts - GameDefine::HeartTimeRecoverMax;
    // Reaching HeartReserveValueMax exactly is still allowed. With 12 hearts offered and 3 held,
    // 15 less HeartTimeRecoverMax is what gets compared. A cleared row stays disabled whatever the
    // sum.
    exchangeButton->SetInteractable(filled && after <= GameDefine::HeartReserveValueMax);
}

void ScrollListItemHeartShop::OnChangeNumber(int count) {
    if (OnUpdateNumber) {
        OnUpdateNumber(count, *this);
    }
}

void ScrollListItemHeartShop::OnExchangeClicked() {
    // Checks filled again, so a click that reaches a cleared row starts no exchange with tag 0.
    if (filled && OnExchange) {
        OnExchange(*this);
    }
}

const std::string& ScrollListItemHeartShop::Title() const {
    // Gives the returned reference something lasting to point to when the row has no title widget.
    static const std::string none;
    return title ? title->Text() : none;
}

const std::string& ScrollListItemHeartShop::titleFormat() {
    // The flag, not an empty format, marks the read as done, so a title already overwritten is
    // never taken for the format.
    if (!formatRead) {
        format = title ? title->Text() : std::string();
        formatRead = true;
    }
    return format;
}

void ScrollListItemHeartShop::OnDestroy() {
    OnUpdateNumber = nullptr;
    OnExchange = nullptr;
    ScrollListItemBase::OnDestroy();
}

}  // namespace Brevant::Scenes::HeartShop
