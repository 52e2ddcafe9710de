#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "platform/webview/IWebViewNative.h"
#include "platform/webview/WebViewEdgeInsets.h"

namespace Platform {

// The web-view package's component: one native web view floating above the game, placed by edge insets
// in screen pixels. The native view is made when the component is created, placed by the insets set
// until then. When the screen turns between portrait and landscape, the view is placed again by its
// insets on the next frame.
class WebView : public Engine::Component {
public:
    const WebViewEdgeInsets& Insets() const { return insets_; }
    // Hands the insets to the native view when they differ from the current ones.
    void SetInsets(const WebViewEdgeInsets& insets);
    // Hands the insets to the native view whatever they were before.
    void ForceUpdateInsets(const WebViewEdgeInsets& insets);

    const std::string& Url() const { return url_; }
    void SetUrl(std::string url) { url_ = std::move(url); }
    bool ShowWhenLoaded() const { return showWhenLoaded_; }
    void SetShowWhenLoaded(bool show) { showWhenLoaded_ = show; }

    // Loads Url; the view shows itself once the page is in when ShowWhenLoaded holds.
    void Load();
    void Show();

    // None before the component is created.
    IWebViewNative* Native() const { return native_.get(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    // The screen turned since the last frame step.
    bool OrientationChanged() const;

private:
    static bool isPortrait();

    std::shared_ptr<IWebViewNative> native_;
    WebViewEdgeInsets insets_;
    std::string url_;
    bool showWhenLoaded_ = false;
    bool portrait_ = true;
};

}  // namespace Platform
