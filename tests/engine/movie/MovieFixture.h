#pragma once

#include <cstdlib>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace MovieTests {

// The frame the movie tests step by: a second is 8 frames.
inline constexpr float kStep = 0.125f;

// The sample movie the content build makes (content/movies/sample.json): 180 x 320 at 24 pictures a
// second for 2 seconds with a 440 Hz tone; five bands of 64 rows scroll down a row a picture, and a
// white square of 48 pixels crosses the middle from left to right.
inline std::string SampleMovie() {
    return std::string(BREVANT_CONTENT_DIR) + "/streaming/movie/sample.usm";
}
inline constexpr int kSampleWidth = 180;
inline constexpr int kSampleHeight = 320;
inline constexpr double kSampleLength = 2.0;

// Where the square's left edge is in the picture shown at `seconds`.
inline int SquareLeftAt(double seconds) {
    const int picture = static_cast<int>(seconds * 24.0);
    return (kSampleWidth - 48) * picture / 47;
}

// Within what the encoding's loss allows.
inline bool Near(Engine::Color32 actual, Engine::Color32 expected, int tolerance = 16) {
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

inline Engine::Color32 PixelAt(const Engine::Texture& texture, int x, int y) {
    return texture.ReadPixels()[static_cast<std::size_t>(y * texture.Width() + x)];
}

}  // namespace MovieTests
