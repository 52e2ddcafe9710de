/*
 * Asks before a play is paid with jewels and shows what the payment would leave. Open frames a
 * copy of the template, then init stores the price in the view and has the figures worked out from
 * the current user. The same calculation runs again after a visit to the purchase history, using
 * the stored price rather than the price object.
 */
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmJewelController.h"

#include <algorithm>
#include <utility>

#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "player/User.h"
#include "scenes/shop/ShopController.h"
#include "scenes/draws/shared/popup/GachaPopupFrame.h"
#include "ui/popup/UIPopupWebviewController.h"

namespace Brevant::Scenes::Gacha::Popup {
namespace {

using Localizer::LocalizeUtil;

}  // namespace

GachaPopUpBuyConfirmJewelController* GachaPopUpBuyConfirmJewelController::Open(const IGachaPrice& price,
                                                                               Action onCancel, Action onOK) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return nullptr;
    }
    auto* confirm = copy->GetComponent<GachaPopUpBuyConfirmJewelController>();
    // init uses the view unchecked, so a copy without one stops here.
    if (!confirm || !confirm->view) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    // An empty onOK is replaced by an action that does nothing, because the frame offers Yes only
    // when it is given an action.
    if (!OpenGachaPopupFrame(copy, LocalizeUtil::GetString("Gacha_0007"), std::move(onCancel),
                             onOK ? std::move(onOK) : Action([] {}))) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    confirm->init(price);
    return confirm;
}

void GachaPopUpBuyConfirmJewelController::init(const IGachaPrice& price) {
    // Has to come before the update, which reads the need back from the view. A negative price
    // counts as 0.
    view->SetNeed(static_cast<std::uint64_t>(std::max(price.Jewel(), 0)));
    dispedJewelValueUpdate();
}

void GachaPopUpBuyConfirmJewelController::dispedJewelValueUpdate() {
    if (!view) {
        return;
    }
    const App::ClientData::User& user = Core::Manager::DataManager::Instance().User();
    std::uint64_t paidAfter = 0;
    std::uint64_t freeAfter = 0;
    // The need came from a non-negative 32-bit price, so casting it back loses nothing. The call
    // only estimates: the after amounts land in the two locals.
    user.EstimateJewelUsedValue(static_cast<std::int32_t>(view->needJewel), paidAfter, freeAfter);
    view->SetJewels(user.JewelTotal(), user.Jewel(), paidAfter, user.JewelFree(), freeAfter);
}

void GachaPopUpBuyConfirmJewelController::OnJewelHistory() {
    // The popup may be gone by the time the history closes, hence the Ref. The callback's number
    // is not used, as the figures are read from the user again.
    UI::ShopController::OpenPassbookToGold([self = Engine::Ref<GachaPopUpBuyConfirmJewelController>(this)](std::uint64_t) {
        if (self) {
            self->dispedJewelValueUpdate();
        }
    });
}

void GachaPopUpBuyConfirmJewelController::OnLawInfo() {
    UI::UIPopupWebviewController::OpenLegal(Define::GameDefine::LegalType::TransactionTerms);
}

}  // namespace Brevant::Scenes::Gacha::Popup
