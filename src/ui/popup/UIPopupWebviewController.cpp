/*
 * Opens a web page popup through one private function that the public openers call with a page
 * kind and number. It assembles the contents object, with frame link, controller, view and native
 * web view, before passing it to the popup controller. The page's address is worked out at that
 * point but loaded in OnStart.
 */
#include "ui/popup/UIPopupWebviewController.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/popup/UIPopupWebviewLogic.h"
#include "ui/popup/UIPopupWebviewView.h"

namespace Brevant::UI {

UIPopupWebviewController* UIPopupWebviewController::OpenNotification() {
    return open(URLType::Notification, 0, nullptr);
}

UIPopupWebviewController* UIPopupWebviewController::OpenNotificationDetail(std::int64_t noticeId,
                                                                           Action onEnd) {
    return open(URLType::NotificationDetail, noticeId, std::move(onEnd));
}

UIPopupWebviewController* UIPopupWebviewController::OpenLegal(Define::GameDefine::LegalType type) {
    return open(URLType::Legal, static_cast<std::int64_t>(type), nullptr);
}

UIPopupWebviewController* UIPopupWebviewController::OpenHelp() {
    return open(URLType::Help, 0, nullptr);
}

UIPopupWebviewController* UIPopupWebviewController::OpenHelpDetail(Define::GameDefine::HelpDetailType type) {
    return open(URLType::HelpDetail, static_cast<std::int64_t>(type), nullptr);
}

UIPopupWebviewController* UIPopupWebviewController::open(URLType type, std::int64_t id, Action onEnd) {
    Engine::SceneObject* contents = Engine::SceneObject::Create("UIPopupWebview");
    contents->AddComponent<UIPopupInner>();
    auto* controller = contents->AddComponent<UIPopupWebviewController>();
    controller->urlType = type;
    controller->pageId = id;
    controller->url = UIPopupWebviewLogic::Address(type, id);
    UIPopupWebviewView* view = UIPopupWebviewView::Build(*contents);
    view->ShowPage(UIPopupWebviewLogic::Path(type, id));
    // The native view sits on the page rectangle's object and not on the contents object, whose
    // margin it would otherwise cover.
    controller->webView = view->WebviewRect()->GetSceneObject()->AddComponent<Platform::WebView>();

    UIPopupFramePrefab::ClassData data;
    data.strTitle = UIPopupWebviewLogic::Title(type, id);
    data.objPopupContents = contents;
    data.popupMode = UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    data.actionClose = std::move(onEnd);
    // The data is handed over last, as OnStart relies on url and webView being set.
    UIPopupController::Instance()->OpenPopup(std::move(data));
    return controller;
}

// The page loads once the popup stands, as the native view then covers its rectangle.
void UIPopupWebviewController::OnStart() {
    // An empty url, as results from a catalog path that does not take its arguments, leaves the
    // popup open with no page requested.
    if (webView && !url.empty()) {
        webView->SetUrl(url);
        webView->Load();
    }
}

}  // namespace Brevant::UI
