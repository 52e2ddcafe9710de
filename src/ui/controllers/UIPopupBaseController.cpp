/*
 * Closing leads from the button through the view's close to whenCloseFinish, which reports the end
 * and then destroys the object.
 */
#include "ui/controllers/UIPopupBaseController.h"

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI {

using Extensions::ActionExtension;

void UIPopupBaseController::init() {
    if (!view) {
        view = GetSceneObject()->AddComponent<UIPopupBaseView>();
    }
    view->Init();
}

void UIPopupBaseController::Close() {
    // The view runs this callback at once when it has nothing to play, otherwise later, when the
    // controller may already be gone.
    view->Close([self = Engine::Ref<UIPopupBaseController>(this)] {
        if (self) {
            self->whenCloseFinish();
        }
    });
}

void UIPopupBaseController::whenCloseFinish() {
    ActionExtension::SafeCall(EventOnCloseFinish);
    Engine::Destroy(GetSceneObject());
}

void UIPopupBaseController::OnClickClose() {
    ActionExtension::SafeCall(EventOnClickClose);
    Close();
}

void UIPopupBaseController::OnDestroy() {
    EventOnCloseFinish = nullptr;
    EventOnClickClose = nullptr;
}

}  // namespace Brevant::UI
