/*
 * Rebuilds a size from four insets: each dimension is what the screen has left between two
 * opposite insets, and one switch per axis picks the offset. A centred axis measures how far the
 * view sits from the middle, an edge axis how far the view's own middle lies from that edge.
 */
#include "foundation/bridges/webview/WebViewEdgeInsetsExtension.h"

#include "engine/loop/Screen.h"

namespace Solvane::SolvaneUniWebView {

UWV::Size WebViewEdgeInsetsExtension::ToSize(const Platform::WebViewEdgeInsets& insets, UWV::Anchor anchor) {
    using Anchor = UWV::Anchor;
    const std::int32_t screenWidth = Engine::Screen::Width();
    const std::int32_t screenHeight = Engine::Screen::Height();
    UWV::Size size;
    // An anchor outside the enumeration matches no case below and leaves both offsets at 0.
    size.Anchor = anchor;
    size.Height = screenHeight - insets.top - insets.bottom;
    size.Width = screenWidth - insets.left - insets.right;
    switch (anchor) {
        case Anchor::Center:
        case Anchor::Left:
        case Anchor::Right:
            // On a height of 1080, insets of 510 and 490 give height 80 and offset 510 - 500 = 10.
            size.OffsetY = insets.top - (insets.top + insets.bottom) / 2;
            break;
        case Anchor::Top:
        case Anchor::TopLeft:
        case Anchor::TopRight:
            size.OffsetY = insets.top + size.Height / 2;
            break;
        case Anchor::Bottom:
        case Anchor::BottomLeft:
        case Anchor::BottomRight:
            // Counted from the bottom edge, so negative for a view on the screen: top 980 and
            // height 80 on 1080 give 980 + 40 - 1080 = -60.
            size.OffsetY = insets.top + size.Height / 2 - screenHeight;
            break;
    }
    switch (anchor) {
        case Anchor::Center:
        case Anchor::Top:
        case Anchor::Bottom:
            size.OffsetX = insets.left - (insets.left + insets.right) / 2;
            break;
        case Anchor::Left:
        case Anchor::TopLeft:
        case Anchor::BottomLeft:
            size.OffsetX = insets.left + size.Width / 2;
            break;
        case Anchor::Right:
        case Anchor::TopRight:
        case Anchor::BottomRight:
            size.OffsetX = insets.left + size.Width / 2 - screenWidth;
            break;
    }
    return size;
}

}  // namespace Solvane::SolvaneUniWebView
