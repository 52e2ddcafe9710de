#pragma once

#include <cstdint>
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

    static Color Lerp(Color from, Color to, float t);
    // Channel by channel, as a tint applies.
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

// A colour with 8-bit channels, as pixels and vertices store it.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    // Clamped to 0..1 and rounded.
    static Color32 From(Color c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace Engine
