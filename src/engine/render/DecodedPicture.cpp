/*
 * Decodes PNG bytes into RGBA pixels with libpng's simplified API. The header is read first, its
 * size is held against the limit, and only then is the pixel buffer made and filled; each refusal
 * leaves through one helper that stores the reason.
 */
#include "engine/render/DecodedPicture.h"

#include <png.h>

#include "engine/core/Settings.h"

namespace Engine {
namespace {

std::optional<DecodedPicture> refused(std::string* failure, std::string why) {
    if (failure) {
        *failure = std::move(why);
    }
    return std::nullopt;
}

}  // namespace

DecodedPicture::Limit DecodedPicture::Limit::FromSettings() {
    return {Settings::GetInt("pictures.max_width", kDefaultSide),
            Settings::GetInt("pictures.max_height", kDefaultSide)};
}

std::optional<DecodedPicture> DecodedPicture::Decode(std::span<const uint8_t> bytes, Limit limit,
                                                     std::string* failure) {
    if (bytes.empty()) {
        return refused(failure, "no bytes");
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // On failure libpng releases its own state and leaves the reason in image.message.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        return refused(failure, image.message);
    }
    if (image.width > static_cast<png_uint_32>(limit.width) ||
        image.height > static_cast<png_uint_32>(limit.height)) {
        // The header was read, so libpng holds state that must be freed on this early way out.
        png_image_free(&image);
        return refused(failure, "a picture of " + std::to_string(image.width) + " x " +
                                    std::to_string(image.height) + " pixels is over the largest, " +
                                    std::to_string(limit.width) + " x " + std::to_string(limit.height));
    }
    static_assert(sizeof(Color32) == 4, "a pixel is four bytes, red first");
    // Set after the header read, which fills in the file's own format; libpng then converts grey,
    // palette or 16-bit pictures to four bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    DecodedPicture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    // Widened before multiplying, since a 32-bit product could wrap.
    picture.pixels.resize(static_cast<size_t>(image.width) * image.height);
    // A row stride of 0 means tightly packed rows, matching the buffer's size.
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return refused(failure, image.message);
    }
    return picture;
}

}  // namespace Engine
