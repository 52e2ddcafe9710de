/*
 * Init fills the heading while the opacity group is at 0, and OnCenter sets it back to 0 each time
 * before the In animation is started.
 */
#include "ui/popup/UIPopupHelpSubject.h"

namespace Brevant::UI {

void UIPopupHelpSubject::Init(const PageData& data, std::function<void()> /*didLoad*/) {
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
    }
    if (txtSubject) {
        txtSubject->SetText(data.Text);
    }
}

void UIPopupHelpSubject::OnCenter() {
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
    }
    if (parameter) {
        parameter->StartAnim(PopUpAnimeParameter::AnimType::In, 0);
    }
}

}  // namespace Brevant::UI
