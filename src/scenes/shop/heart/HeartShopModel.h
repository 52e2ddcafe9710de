#pragma once

#include <utility>

#include "services/heartshop/HeartShopMessages.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::HeartShop {

// What the heart shop shows: the offers and running campaigns it was opened with, never reloaded.
class HeartShopModel : public UI::UITouchCheck::Context {
public:
    using GetHeartShop = Data::TypeMap::HeartShop::GetHeartShop;
    using HeartShopItem = Data::TypeMap::HeartShop::HeartShopItem;
    using CampaignItem = Data::TypeMap::HeartShop::CampaignItem;

    void Initialize(GetHeartShop shop) { heartShop = std::move(shop); }
    int ItemCount() const { return static_cast<int>(heartShop.itemList.size()); }
    // None outside the list.
    const HeartShopItem* GetItem(int index) const;
    // The first campaign raising the offer at `index`; none for no offer or no campaign of its tag.
    const CampaignItem* GetCampaign(int index) const;

    GetHeartShop heartShop;
};

}  // namespace Brevant::Scenes::HeartShop
