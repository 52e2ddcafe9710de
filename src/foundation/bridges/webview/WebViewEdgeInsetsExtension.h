#pragma once

#include "foundation/bridges/webview/UWV.h"
#include "platform/webview/WebViewEdgeInsets.h"

namespace Solvane::SolvaneUniWebView {

// The way back from a web view's insets to a size with the given anchor, on the current screen. For the
// Center anchor it undoes UWV::Size::ToInsets.
class WebViewEdgeInsetsExtension {
public:
    static UWV::Size ToSize(const Platform::WebViewEdgeInsets& insets, UWV::Anchor anchor);
};

}  // namespace Solvane::SolvaneUniWebView
