/*
 * Yes is only reported through EventOnClickYes; closing is a separate step, selfClose, which looks
 * for an enclosing popup frame and does nothing when there is none.
 */
#include "ui/controllers/UIPopupBaseControllerYes.h"

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::UI {

void UIPopupBaseControllerYes::OnClickYes() {
    Extensions::ActionExtension::SafeCall(EventOnClickYes);
}

void UIPopupBaseControllerYes::selfClose() {
    if (auto* frame = GetSceneObject()->GetComponentInParent<UIPopupFramePrefab>()) {
        frame->Close();
    }
}

void UIPopupBaseControllerYes::OnDestroy() {
    UIPopupBaseController::OnDestroy();
    EventOnClickYes = nullptr;
}

}  // namespace Brevant::UI
