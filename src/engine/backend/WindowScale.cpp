/*
 * Derives one scale from the heights of a window and its screen, and divides window sizes and
 * points by it to get back to the screen.
 */
#include "engine/backend/WindowScale.h"

#include <algorithm>
#include <cmath>

#include "engine/core/WholeNumber.h"

namespace Engine {

std::optional<WindowScale::Size> WindowScale::Parse(std::string_view text) {
    const std::size_t by = text.find('x');
    if (by == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> width = WholeNumber<int>(text.substr(0, by));
    const std::optional<int> height = WholeNumber<int>(text.substr(by + 1));
    if (!width || !height || *width <= 0 || *height <= 0) {
        return std::nullopt;
    }
    return Size{*width, *height};
}

WindowScale::Size WindowScale::FitToDisplay(Size screen, int displayHeight) {
    if (screen.width <= 0 || screen.height <= 0 || displayHeight <= 0) {
        return screen;
    }
    // A 1080x1920 screen on a display 1001 high gets floor(900.9) = 900 for its height and 900 *
    // 1080 / 1920 = 506.25, so 506, for its width. The product is taken in double, where it cannot
    // overflow an int.
    const int height = std::min(screen.height, static_cast<int>(std::floor(displayHeight * kDisplayShare)));
    const auto width = static_cast<int>(std::lround(static_cast<double>(height) * screen.width / screen.height));
    return {std::max(width, 1), std::max(height, 1)};
}

WindowScale::WindowScale(Size screen, Size window) {
    // Without two positive heights the scale stays 1, so the divisions below never meet a zero.
    if (screen.height > 0 && window.height > 0) {
        scale_ = static_cast<float>(window.height) / static_cast<float>(screen.height);
    }
}

WindowScale::Size WindowScale::ScreenFor(Size window) const {
    return {std::max(1, static_cast<int>(std::lround(window.width / scale_))),
            std::max(1, static_cast<int>(std::lround(window.height / scale_)))};
}

Vec2 WindowScale::ToScreen(Vec2 windowPoint, int screenHeight) const {
    // At scale 0.5 with a screen 600 high, window point (100, 50) becomes (200, 600 - 100) = (200,
    // 500).
    return {windowPoint.x / scale_, static_cast<float>(screenHeight) - windowPoint.y / scale_};
}

}  // namespace Engine
