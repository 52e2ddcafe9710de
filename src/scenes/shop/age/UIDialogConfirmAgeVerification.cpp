/*
 * Frames a copy of the confirmation template with the typed date in it and passes the frame's Yes
 * and close on to the caller's callbacks. The caller sets those after Open returns, so they are
 * looked up when the frame reports back, not captured in its data.
 */
#include "scenes/shop/age/UIDialogConfirmAgeVerification.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/CompositeFormat.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::UI::Dialog {

UIDialogConfirmAgeVerification* UIDialogConfirmAgeVerification::Open(const std::string& year,
                                                                     const std::string& month,
                                                                     const std::string& day) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return nullptr;
    }
    auto* dialog = copy->GetComponent<UIDialogConfirmAgeVerification>();
    if (!dialog) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    if (dialog->view && dialog->view->birthDayText) {
        Engine::TextWidget& text = *dialog->view->birthDayText;
        // The widget's own text is the format: with "{0}-{1}-{2}" and the fields 2001, 4 and 09 it
        // becomes "2001-4-09".
        text.SetText(Solvane::CompositeFormat::Format(text.Text(), year, month, day));
    }
    const Engine::Ref<UIDialogConfirmAgeVerification> self(dialog);
    UIPopupFramePrefab::ClassData data;
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    data.strTitle = "";
    data.objPopupContents = copy;
    data.actionYes = [self] {
        if (self) {
            self->OnOkClick();
        }
    };
    data.actionClose = [self] {
        if (self) {
            self->OnCancelClick();
        }
    };
    // A copy that gets no frame goes to refuse, and the null result tells the caller there is no
    // dialog to set callbacks on.
    if (!UIPopupController::Instance()->OpenPopup(std::move(data))) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    return dialog;
}

void UIDialogConfirmAgeVerification::OnOkClick() {
    Extensions::ActionExtension::SafeCall(OnOk);
}

void UIDialogConfirmAgeVerification::OnCancelClick() {
    Extensions::ActionExtension::SafeCall(OnCancel);
}

// Lets go of whatever the caller's callbacks captured.
void UIDialogConfirmAgeVerification::OnDestroy() {
    OnOk = nullptr;
    OnCancel = nullptr;
}

}  // namespace Brevant::UI::Dialog
