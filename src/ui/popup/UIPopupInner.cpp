/*
 * Forwards requests from a popup's contents to the frame recorded by SetUI, so contents such as
 * the help view need not know which frame holds them. Without a frame a request is dropped
 * silently, and the contents-size one also needs a layout rectangle. Nothing is stored for later,
 * so a request made before SetUI has no effect once a frame is set.
 */
#include "ui/popup/UIPopupInner.h"

#include <utility>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"
#include "ui/popup/UIPopupFramePrefabBase.h"

namespace Brevant::UI {

void UIPopupInner::SetUI(UIPopupFramePrefabBase* frame) {
    // Replaces any earlier link; passing null detaches the contents, after which PopupFrame
    // returns null and the forwarding calls do nothing.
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

void UIPopupInner::SetUITitle(std::string str) {
    if (popupFrame) {
        popupFrame->SetUITitle(std::move(str));
    }
}

void UIPopupInner::SetUIButtonImageYes(UIPopupFramePrefabBase::EnumButtonColorMode mode) {
    if (popupFrame) {
        popupFrame->SetUIButtonImageYes(mode);
    }
}

void UIPopupInner::SetUIButtonYesString(std::string str) {
    if (popupFrame) {
        popupFrame->SetUIButtonYesString(std::move(str));
    }
}

void UIPopupInner::SetUIButtonNoString(std::string str) {
    if (popupFrame) {
        popupFrame->SetUIButtonNoString(std::move(str));
    }
}

void UIPopupInner::SetActiveBottomCloaseButton(bool isActive) {
    if (popupFrame) {
        popupFrame->SetActiveBottomoClose(isActive);
    }
}

void UIPopupInner::SetActiveTouchCover(bool isActive) {
    if (popupFrame) {
        popupFrame->SetActiveTouchCover(isActive);
    }
}

void UIPopupInner::SetUIContentsSize() {
    // The height is read once, at the call: contents that grow afterwards must call this again to
    // pass on the new height.
    Engine::LayoutRect* rect = GetTransform()->GetLayoutRect();
    if (popupFrame && rect) {
        popupFrame->SetContentsPreferredHeight(rect->Height());
    }
}

}  // namespace Brevant::UI
