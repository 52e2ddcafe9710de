/*
 * Turns an anchored size into the four edge insets that place it on the screen. The predicates
 * sort the nine anchors into three groups per axis, so ToInsets solves height and width
 * separately: one inset comes from the offset, the opposite one from what the screen has left.
 */
#include "foundation/bridges/webview/UWV.h"

#include "engine/loop/Screen.h"

namespace Solvane::SolvaneUniWebView {
namespace {

using Anchor = UWV::Anchor;

// Left and Right belong here because they name no vertical edge; Top and Bottom are horizontally
// centred for the same reason.
bool isVerticalCenter(Anchor a) {
    return a == Anchor::Center || a == Anchor::Left || a == Anchor::Right;
}
bool isTop(Anchor a) {
    return a == Anchor::Top || a == Anchor::TopLeft || a == Anchor::TopRight;
}
bool isBottom(Anchor a) {
    return a == Anchor::Bottom || a == Anchor::BottomLeft || a == Anchor::BottomRight;
}
bool isHorizontalCenter(Anchor a) {
    return a == Anchor::Center || a == Anchor::Top || a == Anchor::Bottom;
}
bool isLeft(Anchor a) {
    return a == Anchor::Left || a == Anchor::TopLeft || a == Anchor::BottomLeft;
}
bool isRight(Anchor a) {
    return a == Anchor::Right || a == Anchor::TopRight || a == Anchor::BottomRight;
}

}  // namespace

std::string UWV::Size::ToString() const {
    const auto name = EnumName(Anchor);
    return "h = " + std::to_string(Height) + ", w = " + std::to_string(Width) +
           ", ox = " + std::to_string(OffsetX) + ", oy = " + std::to_string(OffsetY) +
           ", anchor = " + (name ? std::string(*name) : std::to_string(static_cast<std::int32_t>(Anchor)));
}

std::int32_t UWV::Size::GetHashCode() const {
    // Added as unsigned because signed overflow is undefined. The anchor is left out, so sizes
    // that differ only there share a hash, while equal sizes still hash alike.
    const auto sum = static_cast<std::uint32_t>(Height) + static_cast<std::uint32_t>(Width) +
                     static_cast<std::uint32_t>(OffsetX) + static_cast<std::uint32_t>(OffsetY);
    return static_cast<std::int32_t>(sum);
}

Platform::WebViewEdgeInsets UWV::Size::ToInsets() const {
    const std::int32_t screenWidth = Engine::Screen::Width();
    const std::int32_t screenHeight = Engine::Screen::Height();
    Platform::WebViewEdgeInsets insets;
    if (isVerticalCenter(Anchor)) {
        // With a screen height of 1080, height 80 and offset 10, top is 10 + 500 = 510 and bottom
        // 490, so a positive offset moves the view down. Taking bottom as the remainder keeps the
        // height exact when the halving rounds.
        insets.top = OffsetY + (screenHeight - Height) / 2;
        insets.bottom = screenHeight - Height - insets.top;
    } else if (isTop(Anchor)) {
        insets.top = OffsetY;
        insets.bottom = screenHeight - insets.top - Height;
    } else if (isBottom(Anchor)) {
        // The offset counts inward from the bottom edge, so here a positive one moves the view up:
        // 20 with height 80 on 1080 gives bottom 20, top 980.
        insets.bottom = OffsetY;
        insets.top = screenHeight - insets.bottom - Height;
    }
    if (isHorizontalCenter(Anchor)) {
        insets.left = OffsetX + (screenWidth - Width) / 2;
        insets.right = screenWidth - Width - insets.left;
    } else if (isLeft(Anchor)) {
        insets.left = OffsetX;
        insets.right = screenWidth - insets.left - Width;
    } else if (isRight(Anchor)) {
        insets.right = OffsetX;
        insets.left = screenWidth - insets.right - Width;
    }
    return insets;
}

}  // namespace Solvane::SolvaneUniWebView
