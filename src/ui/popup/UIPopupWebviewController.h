#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/defines/GameDefine.h"
#include "platform/webview/WebView.h"

namespace Brevant::UI {

// The in-app web view popup, on one page of the game's site: a close-only frame titled by the page's kind,
// whose contents hold this controller, the page's rectangle and the native view that loads the page's
// address once the popup is up.
class UIPopupWebviewController : public Engine::Component {
public:
    using Action = std::function<void()>;
    using URLType = Define::GameDefine::URLType;

    // The game's news.
    static UIPopupWebviewController* OpenNotification();
    // onEnd runs when the popup has closed.
    static UIPopupWebviewController* OpenNotificationDetail(std::int64_t noticeId, Action onEnd);
    static UIPopupWebviewController* OpenLegal(Define::GameDefine::LegalType type);
    // The help page.
    static UIPopupWebviewController* OpenHelp();
    static UIPopupWebviewController* OpenHelpDetail(Define::GameDefine::HelpDetailType type);

    URLType UrlType() const { return urlType; }
    // The notice's id, or the legal or help page's type as its number.
    std::int64_t PageId() const { return pageId; }
    std::int64_t NoticeId() const { return pageId; }
    const std::string& Url() const { return url; }

protected:
    void OnStart() override;

private:
    static UIPopupWebviewController* open(URLType type, std::int64_t id, Action onEnd);

    URLType urlType = URLType::NotificationDetail;
    std::int64_t pageId = 0;
    std::string url;
    Engine::Ref<Platform::WebView> webView;
};

}  // namespace Brevant::UI
