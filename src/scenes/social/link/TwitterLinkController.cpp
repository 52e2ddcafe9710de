/*
 * Runs the link popup from template copy to final report. Open fills the text and parks the frame
 * data, OnStart asks for the pictures, and OnUpdate keeps trying the held frame until it can open.
 * The button hands over to TwitterLinkOutcome, and the frame's close action leads to onClose. Each
 * ending takes OnQuit out with std::exchange, so the opener hears at most one report.
 */
#include "scenes/social/link/TwitterLinkController.h"

#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/AboutTwitterTexture.h"
#include "engine/scene/SceneObject.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Social {

using Localizer::LocalizeUtil;

TwitterLinkController* TwitterLinkController::Open(TwitterLinkModel::LinkType type) {
    Engine::SceneObject* copy = copyTemplate(PrefabPath);
    auto* controller = copy ? copy->GetComponent<TwitterLinkController>() : nullptr;
    // A copy that lacks its component, view or popup reference goes to refuse, and the caller gets
    // null.
    if (!controller || !controller->view || !controller->popup || !UI::UIPopupController::Instance()) {
        if (copy) {
            refuse(copy, PrefabPath);
        }
        return nullptr;
    }
    controller->model->Type = type;
    const bool heartSend = type == TwitterLinkModel::LinkType::HeartSend;
    controller->view->text->SetText(LocalizeUtil::GetString(heartSend ? "SNS_0008" : "SNS_0007"));
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = LocalizeUtil::GetString(heartSend ? "SNS_0006" : "SNS_0000");
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::Normal;
    data.actionClose = [self = Engine::Ref<TwitterLinkController>(controller)] {
        if (self) {
            self->onClose();
        }
    };
    // Only held here: OnUpdate opens it after PicturesIn has been called.
    controller->frame.Hold(std::move(data));
    return controller;
}

void TwitterLinkController::OnStart() {
    const auto assets = Core::Manager::AssetManager::SharedInstance();
    if (!assets) {
        // An empty list fails the count in SetPictures, so a missing asset manager ends the same
        // way as missing pictures.
        onPictures({});
        return;
    }
    assets->AboutTwitterTexture()->LoadSprites(
        [self = Engine::Ref<TwitterLinkController>(this)](const std::vector<std::shared_ptr<Engine::Sprite>>& loaded) {
            if (self) {
                self->onPictures(loaded);
            }
        });
}

// Without its pictures the offer is not made: the opener hears it as not linked.
void TwitterLinkController::onPictures(const std::vector<std::shared_ptr<Engine::Sprite>>& pictures) {
    if (!view->SetPictures(pictures)) {
        Debug::LogWarning("TwitterLinkController: the link explanation's pictures did not come");
        frame.Drop();
        // Reported before the object is destroyed, because OnDestroy clears OnQuit.
        TwitterLinkOutcome::NotLinked(std::exchange(OnQuit, nullptr));
        Engine::Destroy(GetSceneObject());
        return;
    }
    frame.PicturesIn();
}

void TwitterLinkController::OnUpdate() {
    if (!frame.OpenWhenReady()) {
        TwitterLinkOutcome::NotLinked(std::exchange(OnQuit, nullptr));
        Engine::Destroy(GetSceneObject());
    }
}

void TwitterLinkController::OnClickLinkButton() {
    TwitterLinkOutcome::Authorize(context(), model, popup);
}

// The popup goes with its frame; the dialogs that follow carry the report.
void TwitterLinkController::onClose() {
    context().SetTouchEnable(false);
    TwitterLinkOutcome::OnQuit onQuit = std::exchange(OnQuit, nullptr);
    // IsCanceled starts true and Authorize clears it. Closing without pressing the button
    // therefore reports at once, while a failed sign-in has both flags false and shows the error
    // dialog first.
    if (model->IsCanceled) {
        TwitterLinkOutcome::NotLinked(onQuit);
    } else {
        TwitterLinkOutcome::Ended(model->IsLinked, baseText, authorizeSuccessText, authorizeErrorText,
                                  std::move(onQuit));
    }
}

void TwitterLinkController::OnDestroy() {
    OnQuit = nullptr;
}

}  // namespace Brevant::Scenes::Social
