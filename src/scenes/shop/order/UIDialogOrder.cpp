/*
 * Shows the purchase question for one product and hands the player's answer to the caller's
 * callbacks. Open frames the template, records the dialog in the session and fills in the price
 * and the row; the caller then sets OnBuy and OnCancel on the result. Whichever answer comes first
 * clears both callbacks, so one dialog gives one answer at most.
 */
#include "scenes/shop/order/UIDialogOrder.h"

#include <cmath>
#include <utility>

#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/shop/gold/ScrollListItemGold.h"
#include "scenes/shop/order/ShopPopupFrame.h"
#include "ui/popup/UIPopupWebviewController.h"

namespace Brevant::UI::Dialog {
namespace {
namespace OrderState {

// Kept in the session rather than in a static, so the open dialog belongs to the current session.
struct Open {
    Engine::Ref<UIDialogOrder> instance;
};

Open& open() {
    return Engine::Session::Current().Get<Open>();
}

}  // namespace OrderState
}  // namespace

using Localizer::LocalizeUtil;

UIDialogOrder* UIDialogOrder::Open(const QuentaGameLib::Product& product) {
    // The product passed in is ignored in this case, and the dialog keeps showing its earlier one.
    if (UIDialogOrder* shown = Instance()) {
        return shown;
    }
    UIDialogOrder* dialog = Scenes::Shop::ShopPopupFrame::OpenYesNo<UIDialogOrder>(
        PrefabPath, TitleKey, &UIDialogOrder::OnBuyClick, &UIDialogOrder::OnCancelClick, BuyKey, CancelKey);
    if (dialog) {
        OrderState::open().instance = Engine::Ref<UIDialogOrder>(dialog);
        dialog->show(product);
    }
    return dialog;
}

UIDialogOrder* UIDialogOrder::Instance() {
    UIDialogOrder* shown = OrderState::open().instance.Get();
    // A dialog already due for destruction no longer counts, so a new one can open before the old
    // one's OnDestroy has run.
    return shown && !shown->GetSceneObject()->IsDestroyRequested() ? shown : nullptr;
}

void UIDialogOrder::show(const QuentaGameLib::Product& product) {
    if (!view) {
        return;
    }
    if (view->mainMessage) {
        // The price as a whole amount: what is shown is never more than what is asked.
        const auto price = static_cast<long long>(std::trunc(product.getPrice()));
        // Truncation drops the fraction, so a price of 980.9 is shown as 980.
        view->mainMessage->SetText(Solvane::CompositeFormat::Format(LocalizeUtil::GetString(MessageKey), price));
    }
    if (!view->content || !view->rootObject) {
        return;
    }
    Engine::SceneObject* row = view->content->Instantiate(view->rootObject.Get(), true);
    row->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* item = row->GetComponent<Scenes::Shop::ScrollListItemGold>()) {
        // The row is here for display only: it shows the product without its purchase limit or its
        // own purchase button.
        item->UpdateDisplay(product);
        item->SetActiveBuyLimit(false);
        item->IsPurchaseButtonHidden(true);
    }
}

void UIDialogOrder::OnBuyClick() {
    // The callback is moved out and both members are cleared before the call. A second tap or the
    // close that follows then finds nothing to run, and the callback may destroy the dialog
    // safely.
    std::function<void()> buy = std::move(OnBuy);
    OnBuy = nullptr;
    OnCancel = nullptr;
    if (buy) {
        buy();
    }
}

void UIDialogOrder::OnCancelClick() {
    std::function<void()> cancel = std::move(OnCancel);
    OnBuy = nullptr;
    OnCancel = nullptr;
    if (cancel) {
        cancel();
    }
}

void UIDialogOrder::OnTransactionTermsButtonClicked() {
    UIPopupWebviewController::OpenLegal(Define::GameDefine::LegalType::TransactionTerms);
}

void UIDialogOrder::OnDestroy() {
    OnBuy = nullptr;
    OnCancel = nullptr;
    // A newer dialog may have been recorded since this one was asked to go, and its entry must
    // stay.
    if (OrderState::open().instance.Get() == this) {
        OrderState::open().instance = {};
    }
}

}  // namespace Brevant::UI::Dialog
