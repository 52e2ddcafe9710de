/*
 * Asks for confirmation of further spending and runs one of two callbacks, which the caller sets
 * after Open returns a dialog.
 */
#include "scenes/shop/order/UIDialogPurchaseAlert.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "scenes/shop/order/ShopPopupFrame.h"

namespace Brevant::UI::Dialog {

UIDialogPurchaseAlert* UIDialogPurchaseAlert::Open() {
    return Scenes::Shop::ShopPopupFrame::OpenYesNo<UIDialogPurchaseAlert>(
        PrefabPath, TitleKey, &UIDialogPurchaseAlert::OnOkClick, &UIDialogPurchaseAlert::OnCancelClick, YesKey,
        CancelKey);
}

void UIDialogPurchaseAlert::OnOkClick() {
    // The other answer is dropped first, so a close that follows Yes, or happens during OnOk,
    // cannot also run OnCancel.
    OnCancel = nullptr;
    Extensions::ActionExtension::SafeCall(std::exchange(OnOk, nullptr));
}

void UIDialogPurchaseAlert::OnCancelClick() {
    OnOk = nullptr;
    Extensions::ActionExtension::SafeCall(std::exchange(OnCancel, nullptr));
}

void UIDialogPurchaseAlert::OnDestroy() {
    // Destruction alone counts as no answer.
    OnOk = nullptr;
    OnCancel = nullptr;
}

}  // namespace Brevant::UI::Dialog
