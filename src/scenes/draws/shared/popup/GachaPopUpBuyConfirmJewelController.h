#pragma once

#include <functional>

#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmJewelView.h"
#include "scenes/draws/shared/popup/IGachaPrice.h"
#include "ui/controllers/UIController.h"

namespace Brevant::Scenes::Gacha::Popup {

// The question before a play paid with jewels: the price, the jewels held, and the paid and free
// jewels before and after (free ones go first), with the purchase history and the legal page at hand.
// The caller has checked the total; the caller's actions run once the popup has closed.
class GachaPopUpBuyConfirmJewelController
    : public UI::UIController<UI::UITouchCheck::Context, GachaPopUpBuyConfirmJewelView> {
public:
    static constexpr const char* PrefabPath = "Gacha/PopUpJewelConfirm";
    using Action = std::function<void()>;

    // None when the template cannot be used. The price is read once, when it opens.
    static GachaPopUpBuyConfirmJewelController* Open(const IGachaPrice& price, Action onCancel, Action onOK);

    // The purchase history; the figures are worked out again once it closes, as jewels may have come.
    void OnJewelHistory();
    // The terms of paid transactions.
    void OnLawInfo();

private:
    void init(const IGachaPrice& price);
    void dispedJewelValueUpdate();
};

}  // namespace Brevant::Scenes::Gacha::Popup
