/*
 * Opens a close-only popup whose contents carry this controller, and records on it which notice or
 * legal page is shown. Both public openers go through the private open and fill in their own field
 * afterwards.
 */
#include "scenes/home/UIPopupWebviewController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::UI {

UIPopupWebviewController* UIPopupWebviewController::OpenNotificationDetail(std::int64_t noticeId,
                                                                           Action onEnd) {
    auto* controller = open(std::move(onEnd));
    // The id is written once the popup has been requested, so code running during the opening
    // still sees 0. The legal type stays empty, which marks this as a notice.
    controller->noticeId = noticeId;
    return controller;
}

UIPopupWebviewController* UIPopupWebviewController::OpenLegal(Define::GameDefine::LegalType type) {
    auto* controller = open(nullptr);
    controller->legal = type;
    return controller;
}

UIPopupWebviewController* UIPopupWebviewController::open(Action onEnd) {
    Engine::SceneObject* contents = Engine::SceneObject::Create("UIPopupWebview");
    contents->AddComponent<UIPopupInner>();
    auto* controller = contents->AddComponent<UIPopupWebviewController>();

    UIPopupFramePrefab::ClassData data;
    data.objPopupContents = contents;
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    // The caller's action travels with the frame, not the controller; a legal page passes none.
    data.actionClose = std::move(onEnd);
    UIPopupController::Instance()->OpenPopup(std::move(data));
    return controller;
}

}  // namespace Brevant::UI
