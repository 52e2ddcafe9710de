/*
 * Creates the child object and its web view once, then points that view at an address and a
 * rectangle on request. OnCreate must run before RenderOnTarget, which uses the view it stores.
 */
#include "foundation/bridges/webview/UniWebViewObject.h"

#include "engine/scene/SceneObject.h"

namespace Solvane::SolvaneUniWebView {

void UniWebViewObject::OnCreate() {
    Engine::SceneObject* child = Engine::SceneObject::Create("Webview", GetTransform());
    UniWebViewEx* view = child->AddComponent<UniWebViewEx>();
    view->SetShowWhenLoaded(true);
    webview = view;
}

void UniWebViewObject::RenderOnTarget(const std::string& url, Engine::LayoutRect* rt,
                                      Engine::Canvas* canvas) {
    if (!canvas && rt) {
        canvas = rt->GetSceneObject()->GetComponentInParent<Engine::Canvas>();
    }
    webview->SetUrl(url);
    webview->targetCanvas = canvas;
    webview->targetRectTransform = rt;
    // Assigning the targets places nothing by itself; this call does, before loading starts.
    // Without a rectangle or canvas the earlier placement stays.
    webview->UpdateLayout();
    webview->Load();
}

}  // namespace Solvane::SolvaneUniWebView
