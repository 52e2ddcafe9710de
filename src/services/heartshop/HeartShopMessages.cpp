/*
 * Finds a shop offer's bonus hearts among the campaigns held with it; the first campaign whose tag
 * matches counts, and later ones are ignored.
 */
#include "services/heartshop/HeartShopMessages.h"

#include <algorithm>

namespace Brevant::Data::TypeMap::HeartShop {

std::int32_t GetHeartShop::AdditionFor(const HeartShopItem& item) const {
    const auto found =
        std::find_if(campaignList.begin(), campaignList.end(),
                     [&](const CampaignItem& campaign) { return campaign.itemTargetTag == item.itemTag; });
    return found == campaignList.end() ? 0 : found->additionValue;
}

}  // namespace Brevant::Data::TypeMap::HeartShop
