#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "foundation/bridges/webview/UWV.h"
#include "platform/webview/WebView.h"

namespace Solvane::SolvaneUniWebView {

// A web view that follows a layout rectangle of the game's screen: the rectangle, scaled by its canvas
// into screen pixels, becomes a centred size, and the size becomes the view's insets. The placement is
// refreshed when the rectangle moves or resizes, when the view's own rectangle resizes, and, in BySize
// mode, when the screen turns.
class UniWebViewEx : public Platform::WebView, public Engine::ILayoutRectListener {
public:
    // Gives layout units their size in screen pixels.
    Engine::Ref<Engine::Canvas> targetCanvas;
    // The rectangle to follow.
    Engine::Ref<Engine::LayoutRect> targetRectTransform;

    UWV::ScaleMode scaleMode() const { return _scaleMode; }
    // Switching to BySize keeps the view where its insets put it; switching to ByInsets places it by the
    // current size.
    void SetScaleMode(UWV::ScaleMode mode);
    const UWV::Size& size() const { return _size; }
    // A size equal to the current one changes nothing.
    void SetSize(const UWV::Size& size);
    // Takes the size and hands its insets to the view, whatever the mode.
    void ForceUpdateSize(const UWV::Size& size);
    // Nothing until both targets are set.
    void UpdateLayout();

    void OnLayoutRectResized() override { UpdateLayout(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    UWV::ScaleMode _scaleMode = UWV::ScaleMode::ByInsets;
    UWV::Size _size{UWV::Anchor::Center, 240, 80};
};

}  // namespace Solvane::SolvaneUniWebView
