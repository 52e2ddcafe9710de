/*
 * Names the player's age group in the words of the template's own labels. Open copies the
 * template, fills the group line and frames the copy; it returns null when the copy, its dialog
 * component or the frame cannot be had.
 */
#include "scenes/shop/age/UIDialogVerifyAge.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::UI::Dialog {

using QuentaGameLib::AgeVerification;

UIDialogVerifyAge* UIDialogVerifyAge::Open(const AgeVerification& verification) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return nullptr;
    }
    auto* dialog = copy->GetComponent<UIDialogVerifyAge>();
    if (!dialog) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    // Filled before framing, so the popup opens with the name already in place.
    dialog->showGroup(verification.getGroup());
    const Engine::Ref<UIDialogVerifyAge> self(dialog);
    UIPopupFramePrefab::ClassData data;
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.actionClose = [self] {
        if (self) {
            self->OnClick();
        }
    };
    if (!UIPopupController::Instance()->OpenPopup(std::move(data))) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    return dialog;
}

std::string UIDialogVerifyAge::GroupName(std::string_view label, char delimiter) {
    // With ':' the label "Adult: 20" gives find 5 and so "Adult". Without a delimiter find returns
    // npos, and substr then takes the whole text.
    return std::string(label.substr(0, label.find(delimiter)));
}

void UIDialogVerifyAge::showGroup(std::int32_t group) {
    if (!view) {
        return;
    }
    Engine::TextWidget* label = nullptr;
    switch (group) {
        case AgeVerification::AGE_GROUP_ADULT: label = view->adultGroupText.Get(); break;
        case AgeVerification::AGE_GROUP_MINOR_SENIOR: label = view->minorSeniorGroupText.Get(); break;
        case AgeVerification::AGE_GROUP_MINOR_JUNIOR: label = view->minorJuniorGroupText.Get(); break;
        default: break;
    }
    // The line is rewritten even for a group that matches no case, since the template leaves it
    // holding the text of GroupLineKey without a name.
    const std::string name = label ? GroupName(label->Text(), view->delimiter) : std::string();
    SetTextIfPresent(view->ageGroupText, Localizer::LocalizeUtil::GetString(GroupLineKey, name));
}

void UIDialogVerifyAge::OnClick() {
    Extensions::ActionExtension::SafeCall(OnOk);
}

void UIDialogVerifyAge::OnDestroy() {
    OnOk = nullptr;
}

}  // namespace Brevant::UI::Dialog
