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
    // The largest picture the game decodes. A few kilobytes of PNG can claim gigabytes of pixels, so
    // the size its header states is checked before a pixel is made.
    struct Limit {
        int width = kDefaultSide;
        int height = kDefaultSide;

        static constexpr int kDefaultSide = 4096;
        // The settings "pictures.max_width" and "pictures.max_height"; read on the thread of the session.
        static Limit FromSettings();
    };

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    // A PNG picture, decoded straight into its pixels. Bytes that are no PNG, or one larger than the
    // limit, give none, and `failure` (when given) says why.
    static std::optional<DecodedPicture> Decode(std::span<const uint8_t> bytes, Limit limit,
                                                std::string* failure = nullptr);
};

}  // namespace Engine
