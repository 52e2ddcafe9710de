#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

// The pixels of an encoded picture, rows from the top down, before they become a texture. Decoding
// touches no engine state, so it may run on any thread; making the texture belongs to the main thread.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    // Pictures in any format stb_image reads (PNG, JPEG, ...). Bytes it cannot read give none, and
    // `failure` (when given) says why.
    static std::optional<DecodedPicture> Decode(std::span<const uint8_t> bytes,
                                                std::string* failure = nullptr);
};

}  // namespace Engine
