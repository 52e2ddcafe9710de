/*
 * Fills the receipt from the registration answer and frames it with its own close action. The
 * values come from that answer except the player's id, which is read from the locally cached user
 * data.
 */
#include "framework/serviceend/UIPopupRepaymentEndController.h"

#include <string>

#include "framework/serviceend/ServiceEndPopup.h"
#include "framework/serviceend/UIPopupRepaymentFormView.h"
#include "player/UserDataCacher.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Core::Scene {
namespace {

// A text the prefab leaves unset is skipped, so a missing reference costs one entry and not the
// whole receipt.
void setText(const Engine::Ref<Engine::TextWidget>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

}  // namespace

UIPopupRepaymentEndController* UIPopupRepaymentEndController::Open(
    const Data::TypeMap::Refund::RefundRegistRes& res) {
    auto* controller = ServiceEndPopup::Copy<UIPopupRepaymentEndController>(PrefabPath);
    if (!controller) {
        return nullptr;
    }
    const Data::TypeMap::Refund::Regist& regist = res.regist;
    setText(controller->textComment, regist.registText);
    setText(controller->textID, std::to_string(App::ClientData::UserDataCacher::GetCachedUserData().UserID));
    setText(controller->textPass, regist.password);
    setText(controller->textMoney, UIPopupRepaymentFormView::Yen(regist.sendMoney));
    setText(controller->textAdress, regist.mailAddress);
    // The popup manager is looked up when the action runs, not when the receipt opens; without an
    // instance at that moment nothing happens.
    auto closeAll = [] {
        if (Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance()) {
            popups->ClosePopupAll();
        }
    };
    return ServiceEndPopup::Frame(*controller, Title, ServiceEndPopup::Mode::Normal, closeAll) ? controller
                                                                                               : nullptr;
}

}  // namespace Brevant::Core::Scene
