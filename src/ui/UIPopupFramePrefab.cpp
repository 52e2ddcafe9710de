/*
 * Turns clicks on a popup frame into the actions in its data, taking the frame off the
 * controller's stack and destroying it where it closes.
 */
#include "ui/UIPopupFramePrefab.h"

#include "foundation/ActionExtension.h"
#include "ui/UIPopupController.h"

namespace Brevant::UI {

using Extensions::ActionExtension;

void UIPopupFramePrefab::OnClickYes() {
    if (data.IsYesToClose) {
        remove();
    }
    ActionExtension::SafeCall(data.actionYes);
}

void UIPopupFramePrefab::OnClickNo() {
    if (data.actionNo) {
        // The frame stays open here unless actionNo itself closes it.
        ActionExtension::SafeCall(data.actionNo);
        return;
    }
    Close();
}

void UIPopupFramePrefab::Close() {
    // Off the stack first, so that actionClose already finds the stack without this frame.
    remove();
    ActionExtension::SafeCall(data.actionClose);
}

void UIPopupFramePrefab::remove() {
    if (Engine::Ref<UIPopupController> stack = UIPopupController::Instance()) {
        stack->Remove(this);
    }
    Engine::Destroy(GetSceneObject());
}

}  // namespace Brevant::UI
