/*
 * Reads colours from HTML codes, blends them, and converts float channels to bytes.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/HexDigit.h"

namespace Engine {
namespace {

// Clamping comes first, so that no value falls outside a byte; 0.5 becomes 127.5 and rounds to
// 128.
uint8_t toByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Color> Color::FromHtml(std::string_view code) {
    if (code.empty() || code[0] != '#') {
        return std::nullopt;
    }
    std::string_view digits = code.substr(1);
    size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return std::nullopt;
    }
    // Up to four digits means one per channel, otherwise two.
    size_t width = n <= 4 ? 1 : 2;
    // A code without opacity digits fills only the first three channels, which leaves the colour
    // opaque.
    std::array<float, 4> channels = {1, 1, 1, 1};
    for (size_t channel = 0; channel < n / width; ++channel) {
        int value = 0;
        for (size_t i = 0; i < width; ++i) {
            int digit = HexDigitValue(digits[channel * width + i]);
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + digit;
        }
        // A short code doubles each digit ("#f80" is "#ff8800").
        channels[channel] = static_cast<float>(width == 1 ? value * 17 : value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// t is not clamped: 0 gives from, 1 gives to, and values outside that range run past the two
// colours.
Color Color::Lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color32 Color32::From(Color c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

}  // namespace Engine
