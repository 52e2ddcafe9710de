#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "services/heartshop/HeartShopMessages.h"
#include "ui/list/ScrollListItemBase.h"
#include "ui/widgets/ItemIcon.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::HeartShop {

// One offer of the heart shop's list: the item's icon, a title with the hearts given (campaign
// included), the jewel price, the campaign badge and the exchange button, which is enabled only while
// the exchange would not take the hearts past what they may hold.
class ScrollListItemHeartShop : public UI::ScrollListItemBase {
public:
    using HeartShopItem = Data::TypeMap::HeartShop::HeartShopItem;
    using CampaignItem = Data::TypeMap::HeartShop::CampaignItem;

    Engine::Ref<UI::ItemIcon> thumbnail;
    Engine::Ref<Engine::TextWidget> title;
    Engine::Ref<Engine::TextWidget> priceText;
    Engine::Ref<Engine::SceneObject> campaigning;
    Engine::Ref<UI::UIButton> exchangeButton;
    // Hearts this offer gives, campaign included.
    std::int32_t heartCount = 0;
    std::function<void(int, ScrollListItemHeartShop&)> OnUpdateNumber;
    std::function<void(ScrollListItemHeartShop&)> OnExchange;

    // An offer without its master row (or none at all) clears the row and disables it, so that a
    // recycled row never offers what it showed before.
    void UpdateDisplay(const HeartShopItem* shopItem, const CampaignItem* campaign);
    void SetButtonInteractable();
    void OnChangeNumber(int count);
    void OnExchangeClicked();

    const std::string& Title() const;
    // The item whose icon is shown; 0 while none is.
    std::int32_t Thumbnail() const { return shownItem; }
    bool IsCampaigning() const { return campaigning && campaigning->ActiveSelf(); }
    std::int32_t Price() const { return price; }
    std::int32_t ItemTag() const { return itemTag; }

protected:
    void OnDestroy() override;

private:
    void clear();
    // The template's title format, read before the first fill overwrites the text.
    const std::string& titleFormat();

    std::string format;
    bool formatRead = false;
    bool filled = false;
    std::int32_t shownItem = 0;
    std::int32_t price = 0;
    std::int32_t itemTag = 0;
};

}  // namespace Brevant::Scenes::HeartShop
