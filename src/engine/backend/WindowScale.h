#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

// How a window shows the screen: the screen's pixels drawn at one scale, fixed when the window opens,
// so that a phone's screen fits a smaller display. A resized window keeps the scale and gives the
// screen its new shape; a point of the window (running down from its top left) maps back through the
// scale onto the screen (running up from its lower left).
class WindowScale {
public:
    struct Size {
        int width = 0;
        int height = 0;

        bool operator==(const Size&) const = default;
    };

    // The share of the display's height a fitted window takes at most.
    static constexpr float kDisplayShare = 0.9f;

    // A size written WIDTHxHEIGHT, both whole and positive; none for any other text.
    static std::optional<Size> Parse(std::string_view text);
    // The window of the screen's shape that fits `displayHeight` (at most kDisplayShare of it), never
    // larger than the screen itself.
    static Size FitToDisplay(Size screen, int displayHeight);

    // One window pixel per screen pixel.
    WindowScale() = default;
    // The scale of `window` showing all of `screen`'s height.
    WindowScale(Size screen, Size window);

    float Scale() const { return scale_; }
    // The screen's size in a window of that size.
    Size ScreenFor(Size window) const;
    // The screen's point under a point of a window whose screen is `screenHeight` pixels high.
    Vec2 ToScreen(Vec2 windowPoint, int screenHeight) const;

private:
    float scale_ = 1.0f;
};

}  // namespace Engine
