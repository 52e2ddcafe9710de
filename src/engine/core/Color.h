#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// A colour with red, green, blue and opacity from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color White() { return Color{1, 1, 1, 1}; }
    static constexpr Color Black() { return Color{0, 0, 0, 1}; }

    // An HTML colour code: '#' and 3, 4, 6 or 8 hexadecimal digits (RGB, RGBA, RRGGBB, RRGGBBAA), in any
    // letter case. Nothing for any other text.
    static std::optional<Color> FromHtml(std::string_view code);

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace Engine
