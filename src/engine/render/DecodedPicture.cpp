#include "engine/render/DecodedPicture.h"

#include <stb_image.h>

#include <cstring>

namespace Engine {

std::optional<DecodedPicture> DecodedPicture::Decode(std::span<const uint8_t> bytes, std::string* failure) {
    DecodedPicture picture;
    int channels = 0;
    stbi_uc* decoded =
        bytes.size() > static_cast<size_t>(INT32_MAX)
            ? nullptr
            : stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &picture.width,
                                    &picture.height, &channels, STBI_rgb_alpha);
    if (!decoded) {
        if (failure) {
            const char* reason = bytes.empty() ? "no bytes" : stbi_failure_reason();
            *failure = reason ? reason : "unknown format";
        }
        return std::nullopt;
    }
    picture.pixels.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
    std::memcpy(picture.pixels.data(), decoded, picture.pixels.size() * sizeof(Color32));
    stbi_image_free(decoded);
    return picture;
}

}  // namespace Engine
