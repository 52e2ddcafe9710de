#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayoutRect.h"
#include "foundation/bridges/webview/UniWebViewEx.h"

namespace Solvane::SolvaneUniWebView {

// Holds one web view, on a child object "Webview", that shows its page as soon as it has loaded.
class UniWebViewObject : public Engine::Component {
public:
    Engine::Ref<UniWebViewEx> webview;

    // Loads the address into the view placed over rt; without a canvas, the nearest one above rt scales it.
    void RenderOnTarget(const std::string& url, Engine::LayoutRect* rt, Engine::Canvas* canvas = nullptr);

protected:
    void OnCreate() override;
};

}  // namespace Solvane::SolvaneUniWebView
