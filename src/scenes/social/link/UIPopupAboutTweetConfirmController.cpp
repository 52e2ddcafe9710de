/*
 * Copies the confirmation template, writes the message into it and shows it in a Yes/No frame
 * whose buttons carry the caller's callbacks. All checks come before the frame data is filled, so
 * a failure has a single way out, which removes the copy and counts as a cancel.
 */
#include "scenes/social/link/UIPopupAboutTweetConfirmController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Social {

UIPopupAboutTweetConfirmController* UIPopupAboutTweetConfirmController::Open(const std::string& message,
                                                                             std::function<void()> OnTweet,
                                                                             std::function<void()> OnCancel) {
    const Engine::Ref<UI::UIPopupController> layer = UI::UIPopupController::Instance();
    // Each step yields null when the one before it did, so the single test below covers a missing
    // popup layer, template, copy or component. Without a layer the template is not even loaded.
    const auto found = layer ? Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath) : nullptr;
    Engine::SceneObject* copy = found ? found->Instantiate() : nullptr;
    auto* controller = copy ? copy->GetComponent<UIPopupAboutTweetConfirmController>() : nullptr;
    if (!controller || !controller->view || !controller->view->messageText) {
        Debug::LogWarning(std::string("UIPopupAboutTweetConfirmController: no template at ") + PrefabPath);
        if (copy) {
            Engine::Destroy(copy);
        }
        Extensions::ActionExtension::SafeCall(OnCancel);
        return nullptr;
    }
    controller->view->messageText->SetText(message);
    UI::UIPopupFramePrefab::ClassData data;
    data.strTitle = Localizer::LocalizeUtil::GetString(TitleKey);
    data.objPopupContents = copy;
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    // The callbacks are moved only here, past the failure branch, because that branch still has to
    // call OnCancel.
    data.actionYes = std::move(OnTweet);
    data.actionClose = std::move(OnCancel);
    layer->OpenPopup(std::move(data));
    return controller;
}

}  // namespace Brevant::Scenes::Social
