#include "scenes/shop/order/UIDialogPurchaseAlert.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/shop/order/ShopPopupFrame.h"

namespace Brevant::UI::Dialog {

using Localizer::LocalizeUtil;

UIDialogPurchaseAlert* UIDialogPurchaseAlert::Open() {
    UIPopupFramePrefab::ClassData data;
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    data.strTitle = LocalizeUtil::GetString(TitleKey);
    data.strButtonYes = LocalizeUtil::GetString(YesKey);
    data.strButtonNo = LocalizeUtil::GetString(CancelKey);
    return Scenes::Shop::ShopPopupFrame::Open<UIDialogPurchaseAlert>(
        PrefabPath, std::move(data), &UIDialogPurchaseAlert::OnOkClick, &UIDialogPurchaseAlert::OnCancelClick);
}

void UIDialogPurchaseAlert::OnOkClick() {
    OnCancel = nullptr;
    Extensions::ActionExtension::SafeCall(std::exchange(OnOk, nullptr));
}

void UIDialogPurchaseAlert::OnCancelClick() {
    OnOk = nullptr;
    Extensions::ActionExtension::SafeCall(std::exchange(OnCancel, nullptr));
}

void UIDialogPurchaseAlert::OnDestroy() {
    OnOk = nullptr;
    OnCancel = nullptr;
}

}  // namespace Brevant::UI::Dialog
