#pragma once

#include <functional>

#include "scenes/shop/order/UIPopupCampaignJewlComfirmView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::UI::Shop {

// Asks before an order for a jewel pack that grants an extra item. Yes runs onYes; No closes it with
// nothing further.
class UIPopupCampaignJewlComfirmController
    : public UIController<UITouchCheck::Context, UIPopupCampaignJewlComfirmView> {
public:
    static constexpr const char* PrefabPath = "Common/PopUpJewelBuy";
    static constexpr const char* TitleKey = "Shop_0017";

    // None, with a warning, when the template is not registered or cannot be framed.
    static UIPopupCampaignJewlComfirmController* Create(std::function<void()> onYes);

    void OnYesClick();
    void OnCloseClick();

protected:
    void OnDestroy() override;

private:
    std::function<void()> onYes;
};

}  // namespace Brevant::UI::Shop
