#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/EnumNames.h"
#include "platform/webview/WebViewEdgeInsets.h"

namespace Solvane::SolvaneUniWebView {

// The web view's placement as a size with an anchor and offsets, against the insets the web view
// itself takes. Sizes and offsets are in screen pixels.
class UWV {
public:
    // Vertical bits Top 1 and Bottom 2, horizontal bits Left 4 and Right 8.
    enum class Anchor : std::int32_t {
        Center = 0,
        Top = 1,
        Bottom = 2,
        Left = 4,
        Right = 8,
        TopLeft = 5,
        TopRight = 9,
        BottomLeft = 6,
        BottomRight = 10,
    };

    enum class ScaleMode : std::int32_t {
        ByInsets = 0,  // placed by its insets
        BySize = 1,    // placed by its size, which is turned into insets
    };

    class Size {
    public:
        std::int32_t Height = 0;
        std::int32_t Width = 0;
        std::int32_t OffsetX = 0;
        std::int32_t OffsetY = 0;
        UWV::Anchor Anchor = UWV::Anchor::Center;

        Size() = default;
        Size(UWV::Anchor anchor, std::int32_t width, std::int32_t height)
            : Size(anchor, width, height, 0, 0) {}
        Size(UWV::Anchor anchor, std::int32_t width, std::int32_t height, std::int32_t offsetX,
             std::int32_t offsetY)
            : Height(height), Width(width), OffsetX(offsetX), OffsetY(offsetY), Anchor(anchor) {}

        // "h = 80, w = 240, ox = 0, oy = 0, anchor = Center"; an anchor outside the enumeration by number.
        std::string ToString() const;
        bool operator==(const Size&) const = default;
        // The 32-bit sum of height, width and the offsets, wrapping around.
        std::int32_t GetHashCode() const;
        void Clone(const Size& s) { *this = s; }
        // On the current screen; an anchor outside the enumeration gives zero insets on its axis.
        Platform::WebViewEdgeInsets ToInsets() const;
    };
};

}  // namespace Solvane::SolvaneUniWebView

SOLVANE_ENUM_NAMES(Solvane::SolvaneUniWebView::UWV::Anchor, Center, Top, Bottom, Left, Right, TopLeft,
                   TopRight, BottomLeft, BottomRight);
