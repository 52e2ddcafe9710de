#pragma once

#include <functional>

#include "scenes/shop/order/UIPopupShopParentalControlModel.h"
#include "scenes/shop/order/UIPopupShopParentalControlView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::Scenes::Shop {

// Asks a minor whether a guardian agrees to the purchase. Yes runs OnOK, every other close OnNo, once.
class UIPopupShopParentalControlController
    : public UI::UIController<UIPopupShopParentalControlModel, UIPopupShopParentalControlView> {
public:
    static constexpr const char* PrefabPath = "Shop/PopUpShopParentalControl";
    static constexpr const char* TitleKey = "Shop_0025";

    // None, with a warning, when the template is not registered or cannot be framed.
    static UIPopupShopParentalControlController* Open(std::function<void()> OnOK, std::function<void()> OnNo);

    void OnYesClick();
    void OnCloseClick();
    // The transaction-terms button of the template.
    void OnTransactionTermsButtonClicked();

protected:
    void OnDestroy() override;

private:
    std::function<void()> onOK;
    std::function<void()> onNo;
};

}  // namespace Brevant::Scenes::Shop
