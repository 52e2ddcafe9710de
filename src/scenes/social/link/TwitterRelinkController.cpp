/*
 * Shows the notice in a popup frame, passes the relink button on to TwitterLinkOutcome and settles
 * the result when the frame closes. The shared model joins the two: Authorize is given it on the
 * button press, and onClose reads it to choose between releasing the link and reporting how the
 * relinking ended.
 */
#include "scenes/social/link/TwitterRelinkController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/social/managers/SNSLinkManager.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Social {

TwitterRelinkController* TwitterRelinkController::Open() {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    auto* controller = copy ? copy->GetComponent<TwitterRelinkController>() : nullptr;
    if (!controller || !controller->popup || !UI::UIPopupController::Instance()) {
        // The copy is missing when the template itself could not be copied, and then there is
        // nothing to refuse.
        if (copy) {
            refuse(copy, PrefabPath);
        }
        return nullptr;
    }
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    data.actionClose = [self = Engine::Ref<TwitterRelinkController>(controller)] {
        if (self) {
            self->onClose();
        }
    };
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(data))) {
        return nullptr;
    }
    return controller;
}

void TwitterRelinkController::OnClickRelinkButton() {
    TwitterLinkOutcome::Authorize(context(), model, popup);
}

void TwitterRelinkController::onClose() {
    context().SetTouchEnable(false);
    // The callback is taken out of the member first, so it is handed on at most once, and
    // OnDestroy clearing the member cannot drop a report that is still waiting for the release.
    TwitterLinkOutcome::OnQuit onQuit = std::exchange(OnQuit, nullptr);
    if (model->IsCanceled) {
        // Whether the release went through or not, the player is told the same.
        auto report = [onQuit] { TwitterLinkOutcome::NotLinked(onQuit); };
        SNSLinkManager::Twitter().ReleaseLink(report, report);
    } else {
        TwitterLinkOutcome::Ended(model->IsLinked, baseText, authorizeSuccessText, authorizeErrorText,
                                  std::move(onQuit));
    }
}

void TwitterRelinkController::OnDestroy() {
    OnQuit = nullptr;
}

}  // namespace Brevant::Scenes::Social
