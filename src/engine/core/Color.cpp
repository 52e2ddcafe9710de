#include "engine/core/Color.h"

#include <array>

namespace Engine {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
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
    size_t width = n <= 4 ? 1 : 2;
    std::array<float, 4> channels = {1, 1, 1, 1};
    for (size_t channel = 0; channel < n / width; ++channel) {
        int value = 0;
        for (size_t i = 0; i < width; ++i) {
            int digit = hexValue(digits[channel * width + i]);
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

}  // namespace Engine
