/*
 * Keeps a web view over a layout rectangle by recomputing its size when something moves.
 * UpdateLayout measures the rectangle and goes through SetSize, which drops an unchanged size;
 * ForceUpdateSize stores the size and passes its insets on.
 */
#include "foundation/bridges/webview/UniWebViewEx.h"

#include "engine/scene/Transform.h"
#include "foundation/bridges/webview/WebViewEdgeInsetsExtension.h"

namespace Solvane::SolvaneUniWebView {

void UniWebViewEx::OnCreate() {
    UpdateLayout();
    if (_scaleMode == UWV::ScaleMode::BySize) {
        // UpdateLayout may have changed nothing, without targets or with an equal size, so the
        // insets are set from the stored size before the base class creates its view.
        SetInsets(_size.ToInsets());
    }
    WebView::OnCreate();
}

void UniWebViewEx::OnUpdate() {
    if (OrientationChanged() && _scaleMode == UWV::ScaleMode::BySize) {
        // The size is the same but the screen dimensions behind its insets are not; SetSize would
        // see no change and skip it.
        ForceUpdateSize(_size);
    }
    WebView::OnUpdate();
    if (targetRectTransform && targetRectTransform->GetTransform()->HasChanged()) {
        UpdateLayout();
        // Cleared after use, or the layout would be measured again on every update.
        targetRectTransform->GetTransform()->SetHasChanged(false);
    }
}

void UniWebViewEx::SetScaleMode(UWV::ScaleMode mode) {
    if (mode != _scaleMode) {
        if (mode == UWV::ScaleMode::BySize) {
            ForceUpdateSize(WebViewEdgeInsetsExtension::ToSize(Insets(), _size.Anchor));
        } else {
            SetInsets(_size.ToInsets());
        }
    }
    _scaleMode = mode;
}

void UniWebViewEx::SetSize(const UWV::Size& size) {
    if (size != _size) {
        ForceUpdateSize(size);
    }
}

void UniWebViewEx::ForceUpdateSize(const UWV::Size& size) {
    _size.Clone(size);
    ForceUpdateInsets(_size.ToInsets());
}

void UniWebViewEx::UpdateLayout() {
    if (!targetCanvas || !targetRectTransform) {
        return;
    }
    const float scale = targetCanvas->ScaleFactor();
    const Engine::Vec3 position = targetRectTransform->GetTransform()->LocalPosition();
    // The y position is negated because OffsetY grows downwards for a centred size. At scale 2, a
    // 120 by 40 rectangle at (10, 15) becomes 240 by 80 with offsets 20 and -30; the casts drop
    // fractions.
    SetSize(UWV::Size(UWV::Anchor::Center, static_cast<std::int32_t>(scale * targetRectTransform->Width()),
                      static_cast<std::int32_t>(scale * targetRectTransform->Height()),
                      static_cast<std::int32_t>(scale * position.x),
                      static_cast<std::int32_t>(-(scale * position.y))));
}

}  // namespace Solvane::SolvaneUniWebView
