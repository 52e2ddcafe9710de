#include "ui/popup/UIPopupInner.h"

#include "ui/popup/UIPopupFramePrefabBase.h"

namespace Brevant::UI {

void UIPopupInner::SetUI(UIPopupFramePrefabBase* frame) {
    popupFrame = frame;
}

UIPopupFramePrefabBase* UIPopupInner::PopupFrame() const {
    return popupFrame.Get();
}

void UIPopupInner::PopupClose() {
    if (popupFrame) {
        popupFrame->Close();
    }
}

void UIPopupInner::PopupYes() {
    if (popupFrame) {
        popupFrame->OnClickYes();
    }
}

void UIPopupInner::PopupNo() {
    if (popupFrame) {
        popupFrame->OnClickNo();
    }
}

void UIPopupInner::SetActiveButtonYesInteractable(bool isActive) {
    if (popupFrame) {
        popupFrame->SetActiveButtonYesInteractable(isActive);
    }
}

void UIPopupInner::SetActiveButtonNoInteractable(bool isActive) {
    if (popupFrame) {
        popupFrame->SetActiveButtonNoInteractable(isActive);
    }
}

}  // namespace Brevant::UI
