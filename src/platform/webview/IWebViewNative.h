#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/webview/WebViewEdgeInsets.h"

namespace Platform {

// One native web view of the device.
class IWebViewNative {
public:
    virtual ~IWebViewNative() = default;

    virtual void SetFrame(const WebViewEdgeInsets& insets) = 0;
    // onFinished hears once whether the page loaded.
    virtual void Load(const std::string& url, std::function<void(bool loaded)> onFinished) = 0;
    virtual void Show() = 0;
};

// Makes the native views.
class IWebViewFactory {
public:
    virtual ~IWebViewFactory() = default;
    virtual std::shared_ptr<IWebViewNative> Create() = 0;
};

}  // namespace Platform
