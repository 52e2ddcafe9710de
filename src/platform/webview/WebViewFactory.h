#pragma once

#include "platform/ServiceSlot.h"
#include "platform/webview/IWebViewNative.h"
#include "platform/webview/LocalWebViewNative.h"

namespace Platform {

using WebViewFactory = ServiceSlot<IWebViewFactory, LocalWebViewFactory>;

}  // namespace Platform
