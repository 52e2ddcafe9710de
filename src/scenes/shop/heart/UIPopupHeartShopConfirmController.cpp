/*
 * Opens the yes/no confirmation for one offer and ties its Yes to the model's exchange. Open
 * copies the template, gives the view its price and then hands the copy to the popup. On Yes the
 * model runs the exchange, and its end callback calls onPurchased and then lets the frame proceed.
 */
#include "scenes/shop/heart/UIPopupHeartShopConfirmController.h"

#include <utility>

#include "foundation/defines/GameDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/shop/heart/ScrollListItemHeartShop.h"
#include "scenes/shop/ShopController.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupWebviewController.h"

namespace Brevant::Scenes::HeartShop {

UIPopupHeartShopConfirmController* UIPopupHeartShopConfirmController::Open(const ScrollListItemHeartShop& item,
                                                                           Action OnPurchased) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return nullptr;
    }
    auto* controller = copy->GetComponent<UIPopupHeartShopConfirmController>();
    if (!controller || !controller->view) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    // Tag and price are taken from the row now, as the list may refill that row with another offer
    // while the popup is open.
    controller->itemTag = item.ItemTag();
    controller->view->SetUI(item.Price());
    const Engine::Ref<UIPopupHeartShopConfirmController> self(controller);
    UI::UIPopupFramePrefab::ClassData data;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.onYesSuspend = [self](Action proceed) {
        // The controller may be gone by the time Yes is pressed, so it is tested here and again
        // when the exchange ends.
        if (!self) {
            return;
        }
        // The callback runs only after a successful exchange and balance read. On a refusal
        // proceed is not called, which keeps the frame open for another try.
        self->context().BeginExchange(self->itemTag, [self, proceed = std::move(proceed)] {
            if (self) {
                Extensions::ActionExtension::SafeCall(self->onPurchased);
            }
            // Called even when the controller has gone, so that the held frame is not left
            // waiting.
            proceed();
        });
    };
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    // Stored only once the popup has opened; the Yes handler reads the member when it runs, not a
    // copy made above.
    controller->onPurchased = std::move(OnPurchased);
    return controller;
}

void UIPopupHeartShopConfirmController::OnGoldHistoryButtonCliked() {
    UI::ShopController::OpenPassbookToGold(nullptr);
}

void UIPopupHeartShopConfirmController::OnTransactionTermsButtonClicked() {
    UI::UIPopupWebviewController::OpenLegal(Define::GameDefine::LegalType::TransactionTerms);
}

void UIPopupHeartShopConfirmController::OnDestroy() {
    onPurchased = nullptr;
}

}  // namespace Brevant::Scenes::HeartShop
