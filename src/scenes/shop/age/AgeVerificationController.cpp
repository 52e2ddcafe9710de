/*
 * Opens the birth-date popup and connects its yes/no frame to the verification logic. Pressing Yes
 * hands the frame's `proceed` action to the logic, which keeps it until registration has
 * succeeded; the frame's own yes action then calls `onRegistered`.
 */
#include "scenes/shop/age/AgeVerificationController.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace Brevant::Scenes::Shop {

using Frame = UI::UIPopupFramePrefab;

AgeVerificationController* AgeVerificationController::Open(Action onRegistered) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    if (!copy) {
        return nullptr;
    }
    auto* controller = copy->GetComponent<AgeVerificationController>();
    if (!controller) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    // The logic hears its sequence, which holds it weakly: it is owned before anything may ask it.
    controller->SetContext(std::make_shared<AgeVerificationLogic>());
    const Engine::Ref<AgeVerificationController> self(controller);
    Frame::ClassData data;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    // If the popup or its view is missing, `proceed` is not called from here, so the frame is not
    // told to continue.
    data.onYesSuspend = [self](Action proceed) {
        if (self) {
            self->beginVerification(std::move(proceed));
        }
    };
    data.actionYes = [self] {
        if (self) {
            Extensions::ActionExtension::SafeCall(self->onRegistered);
        }
    };
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        refuse(copy, PrefabPath);
        return nullptr;
    }
    // Assigned only once the frame is open. The yes action reads the member when it runs, so it
    // still sees this value.
    controller->onRegistered = std::move(onRegistered);
    return controller;
}

// Touch is disabled before the frame closes, so no further press is taken meanwhile.
// `onRegistered` is not called on this path.
void AgeVerificationController::OnCancelClicked() {
    context().SetTouchEnable(false);
    if (auto* frame = GetSceneObject()->GetComponentInParent<Frame>()) {
        frame->Close();
    }
}

void AgeVerificationController::beginVerification(Action onContinue) {
    if (!view) {
        return;
    }
    context().BeginVerification(view->Year(), view->Month(), view->Day(), std::move(onContinue));
}

void AgeVerificationController::OnDestroy() {
    onRegistered = nullptr;
}

}  // namespace Brevant::Scenes::Shop
