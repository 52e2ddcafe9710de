#pragma once

#include <cstdint>

namespace Platform {

// Where a web view floats above the game: the distance of each of its edges from the screen's edge, in
// screen pixels.
struct WebViewEdgeInsets {
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t bottom = 0;
    std::int32_t right = 0;

    bool operator==(const WebViewEdgeInsets&) const = default;
};

}  // namespace Platform
