#include "scenes/home/UIPopupWebviewController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::UI {

UIPopupWebviewController* UIPopupWebviewController::OpenNotificationDetail(std::int64_t noticeId,
                                                                           Action onEnd) {
    Engine::SceneObject* contents = Engine::SceneObject::Create("UIPopupWebview");
    contents->AddComponent<UIPopupInner>();
    auto* controller = contents->AddComponent<UIPopupWebviewController>();
    controller->noticeId = noticeId;

    UIPopupFramePrefab::ClassData data;
    data.objPopupContents = contents;
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    data.actionClose = std::move(onEnd);
    UIPopupController::Instance()->OpenPopup(std::move(data));
    return controller;
}

}  // namespace Brevant::UI
