#pragma once

#include <functional>

#include "platform/quenta/Product.h"
#include "scenes/shop/order/UIDialogOrderView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::UI::Dialog {

// The last question before a purchase: the product's price and its row. One at a time; Buy closes it
// and runs OnBuy once however often it is tapped, No and every other close run OnCancel.
class UIDialogOrder : public UIController<UITouchCheck::Context, UIDialogOrderView> {
public:
    static constexpr const char* PrefabPath = "Shop/PopUpShopSmall";
    static constexpr const char* TitleKey = "UIPopup_0008";
    static constexpr const char* MessageKey = "PrefabShop_0036";
    static constexpr const char* BuyKey = "Common_Buy";
    static constexpr const char* CancelKey = "Common_Cancel";

    // The open order dialog unchanged while there is one; none, with a warning, when the template is not
    // registered or cannot be framed. The caller sets OnBuy and OnCancel.
    static UIDialogOrder* Open(const QuentaGameLib::Product& product);
    static UIDialogOrder* Instance();

    void OnBuyClick();
    void OnCancelClick();
    // The transaction-terms button of the template.
    void OnTransactionTermsButtonClicked();

    std::function<void()> OnBuy;
    std::function<void()> OnCancel;

protected:
    void OnDestroy() override;

private:
    void show(const QuentaGameLib::Product& product);
};

}  // namespace Brevant::UI::Dialog
