/*
 * Opens the menu as popup contents and routes its buttons. Open loads the template, instantiates
 * it, finds this component on the copy and gives the copy to the popup layer in a close-only
 * frame. From then on the OnClick handlers do the work, the passbook one going to the shop and the
 * others opening a legal page in the web view.
 */
#include "scenes/home/shared/UIPopupOtherMenuController.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/shop/ShopController.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupWebviewController.h"

namespace Brevant::UI {

namespace {

using Legal = Define::GameDefine::LegalType;

void legal(Legal type) {
    UIPopupWebviewController::OpenLegal(type);
}

}  // namespace

UIPopupOtherMenuController* UIPopupOtherMenuController::Open(Action onClose) {
    auto contents = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath);
    if (!contents) {
        Debug::LogWarning(std::string("Other menu: no ") + PrefabPath);
        return nullptr;
    }
    Engine::SceneObject* copy = contents->Instantiate();
    auto* controller = copy->GetComponent<UIPopupOtherMenuController>();
    UIPopupFramePrefab::ClassData data;
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    data.objPopupContents = copy;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.actionClose = std::move(onClose);
    // The component is checked first, so a copy without it is never passed to OpenPopup. Either
    // failure ends here with the copy destroyed, because no frame has taken it, and with null
    // returned; onClose is not called from here, so the caller has to act on the null.
    if (!controller || !UIPopupController::Instance()->OpenPopup(std::move(data), OpenWait)) {
        Debug::LogWarning(std::string("Other menu: unusable ") + PrefabPath);
        Engine::Destroy(copy);
        return nullptr;
    }
    return controller;
}

void UIPopupOtherMenuController::OnClickTOS() {
    legal(Legal::TermsOfService);
}

void UIPopupOtherMenuController::OnClickJOS() {
    legal(Legal::TermsOfJuwel);
}

void UIPopupOtherMenuController::OnClickPassbook() {
    ShopController::OpenPassbookToGold(nullptr);
}

void UIPopupOtherMenuController::OnClickPrivacyPolicy() {
    legal(Legal::PrivacyPolicy);
}

void UIPopupOtherMenuController::OnClickPIPL() {
    legal(Legal::PIPL);
}

void UIPopupOtherMenuController::OnClickOperationPolicy() {
    legal(Legal::OperationPolicy);
}

void UIPopupOtherMenuController::OnClickLicense() {
    legal(Legal::CopyRight);
}

void UIPopupOtherMenuController::OnClickTransactionsLaw() {
    legal(Legal::TransactionTerms);
}

}  // namespace Brevant::UI
