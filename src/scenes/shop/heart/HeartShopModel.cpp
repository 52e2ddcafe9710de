/*
 * Looks up offers and campaigns in heartShop and returns pointers into its lists, which hold only
 * until Initialize replaces them.
 */
#include "scenes/shop/heart/HeartShopModel.h"

#include <algorithm>
#include <cstddef>

namespace Brevant::Scenes::HeartShop {

const HeartShopModel::HeartShopItem* HeartShopModel::GetItem(int index) const {
    if (index < 0 || index >= ItemCount()) {
        return nullptr;
    }
    return &heartShop.itemList[static_cast<std::size_t>(index)];
}

const HeartShopModel::CampaignItem* HeartShopModel::GetCampaign(int index) const {
    // GetItem checks the range, so a bad index ends here as null.
    const HeartShopItem* item = GetItem(index);
    if (!item) {
        return nullptr;
    }
    const auto& campaigns = heartShop.campaignList;
    const auto found = std::find_if(campaigns.begin(), campaigns.end(), [item](const CampaignItem& campaign) {
        // Matched by tag, not by position in the list.
        return campaign.itemTargetTag == item->itemTag;
    });
    return found == campaigns.end() ? nullptr : &*found;
}

}  // namespace Brevant::Scenes::HeartShop
