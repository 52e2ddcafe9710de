/*
 * Keeps a native view placed by the stored insets and places it again after the screen turns.
 * Insets set before creation are only stored; Load and Show do nothing until the native view
 * exists.
 */
#include "platform/webview/WebView.h"

#include "engine/core/Ref.h"
#include "engine/loop/Screen.h"
#include "platform/webview/WebViewFactory.h"

namespace Platform {

void WebView::OnCreate() {
    portrait_ = isPortrait();
    native_ = WebViewFactory::Get().Create();
    native_->SetFrame(insets_);
}

void WebView::OnUpdate() {
    if (OrientationChanged()) {
        // Remembered at once, otherwise each later frame would see a turn again.
        portrait_ = isPortrait();
        ForceUpdateInsets(insets_);
    }
}

bool WebView::OrientationChanged() const {
    return isPortrait() != portrait_;
}

bool WebView::isPortrait() {
    // A square screen counts as portrait.
    return Engine::Screen::Height() >= Engine::Screen::Width();
}

void WebView::SetInsets(const WebViewEdgeInsets& insets) {
    if (insets != insets_) {
        ForceUpdateInsets(insets);
    }
}

void WebView::ForceUpdateInsets(const WebViewEdgeInsets& insets) {
    insets_ = insets;
    if (native_) {
        native_->SetFrame(insets_);
    }
}

void WebView::Load() {
    if (!native_) {
        return;
    }
    // The page may come in after the view is gone.
    Engine::Ref<WebView> self(this);
    // showWhenLoaded_ is read when the page arrives, so a change made during the load still
    // counts.
    native_->Load(url_, [self](bool loaded) {
        if (loaded && self && self->showWhenLoaded_) {
            self->Show();
        }
    });
}

void WebView::Show() {
    if (native_) {
        native_->Show();
    }
}

}  // namespace Platform
