/*
 * There are two separate routes here. Open describes a close-only frame and returns that frame,
 * with no UIDialogOk involved; init, UpdateText and OnClick serve a controller that sits on a
 * template of its own and reports through OnOk.
 */
#include "ui/dialogs/UIDialogOk.h"

#include "foundation/extensions/ActionExtension.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::UI {

UIPopupFramePrefab* UIDialogOk::Open(std::string message, Action onOk, Suspend onSuspend) {
    return Open(std::string(), std::move(message), std::move(onOk), std::move(onSuspend));
}

UIPopupFramePrefab* UIDialogOk::Open(std::string title, std::string message, Action onOk, Suspend onSuspend) {
    UIPopupFramePrefab::ClassData data;
    data.strTitle = std::move(title);
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    data.strInnerText = std::move(message);
    data.actionClose = std::move(onOk);
    data.onCloseSuspend = std::move(onSuspend);
    return UIPopupController::Instance()->OpenPopup(std::move(data));
}

void UIDialogOk::init(const std::string& message, const std::string& buttonTitle) {
    // The texts go in before the enter starts, so it does not begin with the template's own.
    UpdateText(message, buttonTitle);
    playOpen(nullptr);
}

void UIDialogOk::UpdateText(const std::string& message, const std::string& buttonTitle) {
    view->SetText(message, buttonTitle);
}

void UIDialogOk::OnClick() {
    Extensions::ActionExtension::SafeCall(OnOk);
}

void UIDialogOk::OnDestroy() {
    OnOk = nullptr;
}

}  // namespace Brevant::UI
