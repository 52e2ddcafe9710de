/*
 * Opens a framed Yes/No popup and runs one of two callbacks for its answer. Open hands both
 * callbacks to the popup once the frame exists, and each answer handler clears the opposite
 * callback before running its own. Destroying the popup drops whatever is left without running it.
 */
#include "scenes/shop/order/UIPopupShopParentalControlController.h"

#include <utility>

#include "foundation/defines/GameDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/shop/order/ShopPopupFrame.h"
#include "ui/popup/UIPopupWebviewController.h"

namespace Brevant::Scenes::Shop {

UIPopupShopParentalControlController* UIPopupShopParentalControlController::Open(std::function<void()> OnOK,
                                                                                 std::function<void()> OnNo) {
    UI::UIPopupFramePrefab::ClassData data;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    auto* popup = ShopPopupFrame::Open<UIPopupShopParentalControlController>(
        PrefabPath, std::move(data), &UIPopupShopParentalControlController::OnYesClick,
        &UIPopupShopParentalControlController::OnCloseClick);
    // With no popup neither callback is kept or run, so the caller has to handle the null result.
    if (popup) {
        popup->onOK = std::move(OnOK);
        popup->onNo = std::move(OnNo);
    }
    return popup;
}

void UIPopupShopParentalControlController::OnYesClick() {
    onNo = nullptr;
    // The member is emptied before the call, so a second click, or a close set off by the callback
    // itself, finds nothing left to run.
    Extensions::ActionExtension::SafeCall(std::exchange(onOK, nullptr));
}

void UIPopupShopParentalControlController::OnCloseClick() {
    onOK = nullptr;
    Extensions::ActionExtension::SafeCall(std::exchange(onNo, nullptr));
}

void UIPopupShopParentalControlController::OnTransactionTermsButtonClicked() {
    UI::UIPopupWebviewController::OpenLegal(Define::GameDefine::LegalType::TransactionTerms);
}

void UIPopupShopParentalControlController::OnDestroy() {
    onOK = nullptr;
    onNo = nullptr;
}

}  // namespace Brevant::Scenes::Shop
