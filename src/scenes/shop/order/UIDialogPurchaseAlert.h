#pragma once

#include <functional>

#include "scenes/shop/order/UIDialogPurchaseAlertView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::UI::Dialog {

// Warns an adult whose spending passes the alert's threshold. Yes runs OnOk, No and every other close
// OnCancel, each at most once.
class UIDialogPurchaseAlert : public UIController<UITouchCheck::Context, UIDialogPurchaseAlertView> {
public:
    static constexpr const char* PrefabPath = "Shop/PopUpShopSmall3";
    static constexpr const char* TitleKey = "UIPopup_0008";
    static constexpr const char* YesKey = "Common_Yes";
    static constexpr const char* CancelKey = "Common_Cancel";

    // None, with a warning, when the template is not registered or cannot be framed. The caller sets
    // OnOk and OnCancel.
    static UIDialogPurchaseAlert* Open();

    void OnOkClick();
    void OnCancelClick();

    std::function<void()> OnOk;
    std::function<void()> OnCancel;

protected:
    void OnDestroy() override;
};

}  // namespace Brevant::UI::Dialog
