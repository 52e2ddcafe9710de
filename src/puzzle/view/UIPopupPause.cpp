/*
 * Keeps the pause popup's two flags in the current session, so that the static getters and setters
 * share one state without a popup object.
 */
#include "puzzle/view/UIPopupPause.h"

#include "engine/core/Session.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// The flags are independent: setting one leaves the other as it was.
struct PopupState {
    bool isOpened = false;
    bool isSuspend = false;
};

PopupState& popupState() {
    return Engine::Session::Current().Get<PopupState>();
}

}  // namespace

bool UIPopupPause::IsOpened() {
    return popupState().isOpened;
}

void UIPopupPause::SetIsOpened(bool opened) {
    popupState().isOpened = opened;
}

bool UIPopupPause::IsSuspend() {
    return popupState().isSuspend;
}

void UIPopupPause::SetIsSuspend(bool suspend) {
    popupState().isSuspend = suspend;
}

}  // namespace Brevant::Scenes::Puzzle
