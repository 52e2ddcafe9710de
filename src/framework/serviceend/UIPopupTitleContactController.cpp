/*
 * Opens the contact chooser in close-only mode and passes each choice on to the mailer.
 */
#include "framework/serviceend/UIPopupTitleContactController.h"

#include "framework/serviceend/ServiceEndPopup.h"
#include "scenes/home/MailerController.h"

namespace Brevant::Core::Scene {

UIPopupTitleContactController* UIPopupTitleContactController::Open() {
    auto* controller = ServiceEndPopup::Copy<UIPopupTitleContactController>(PrefabPath);
    // Framing happens before the text is touched, so a failed frame returns early.
    if (!controller || !ServiceEndPopup::Frame(*controller, Title, ServiceEndPopup::Mode::CloseOnly)) {
        return nullptr;
    }
    if (controller->textComment) {
        // Clears whatever text the prefab carries, as the chooser has no message to show.
        controller->textComment->SetText("");
    }
    return controller;
}

void UIPopupTitleContactController::OnClickNormalContact() {
    UI::Menu::MailerController::OpenMailer();
}

void UIPopupTitleContactController::OnClickRepayment() {
    UI::Menu::MailerController::OpenMailerRepayment();
}

}  // namespace Brevant::Core::Scene
