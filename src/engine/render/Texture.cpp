/*
 * Keeps a picture's pixels in one row-major vector and counts the changes to them. The
 * constructors clamp the size and hand the pixels to SetPixels, whose check holds the vector at
 * exactly width times height entries; the index arithmetic elsewhere relies on that. Pictures come
 * in from encoded bytes or a file and go out as PNG bytes or a turned copy.
 */
#include "engine/render/Texture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/render/DecodedPicture.h"

namespace Engine {
namespace {

struct TextureNumbering {
    static constexpr SessionStage kSessionStage = SessionStage::Assets;
    uint64_t next = 1;
};

// Hands out 1 first; the counter lives in the current session, so textures made in it share one
// sequence.
uint64_t nextTextureId() {
    return Session::Current().Get<TextureNumbering>().next++;
}

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

// Negative sides count as zero before the multiplication, so -3 by 5 asks for no pixels and
// matches the clamped size the other constructor checks against.
Texture::Texture(int width, int height, Color32 fill)
    : Texture(width, height,
              std::vector<Color32>(static_cast<size_t>(std::max(width, 0) * std::max(height, 0)), fill)) {}

Texture::Texture(int width, int height, std::vector<Color32> pixels)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), id_(nextTextureId()) {
    SetPixels(std::move(pixels));
    // SetPixels has just raised the initial 1 to 2; this puts a new texture back at revision 1.
    revision_ = 1;
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromEncoded(std::span<const uint8_t> bytes, std::string_view source) {
    std::string failure;
    std::optional<DecodedPicture> picture = DecodedPicture::Decode(bytes, DecodedPicture::Limit::FromSettings(), &failure);
    if (!picture) {
        Log::Error("Cannot read the picture " + std::string(source) + ": " + failure);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(picture->width, picture->height, std::move(picture->pixels));
    texture->SetName(std::string(source));
    return texture;
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Cannot open the picture " + path.string());
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto texture = FromEncoded(bytes, path.string());
    if (texture) {
        // FromEncoded named it by the whole path, which its error message uses; "art/hero.png"
        // ends up as "hero".
        texture->SetName(path.stem().string());
    }
    return texture;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {0, 0, 0, 0};
    }
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    // Row-major index: in a picture 4 wide, (1, 2) is entry 2 * 4 + 1 = 9.
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color;
    ++revision_;
}

void Texture::SetPixels(std::vector<Color32> pixels) {
    // Checked before anything changes, so a throw leaves the old pixels and revision in place.
    if (pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
        throw std::invalid_argument("a texture of " + std::to_string(width_) + " x " +
                                    std::to_string(height_) + " pixels cannot take " +
                                    std::to_string(pixels.size()));
    }
    pixels_ = std::move(pixels);
    ++revision_;
}

void Texture::WritePixels(int x, int y, int width, int height, std::span<const Color32> pixels) {
    if (width < 0 || height < 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        throw std::invalid_argument("a block of " + std::to_string(width) + " x " + std::to_string(height) +
                                    " pixels cannot take " + std::to_string(pixels.size()));
    }
    // Clips the columns: a block 5 wide at x = -2 in a picture 10 wide gives left 0 and right 3,
    // so each row copies 3 pixels starting at the block's column 2.
    const int left = std::max(x, 0);
    const int right = std::min(x + width, width_);
    if (left >= right) {
        return;
    }
    for (int row = std::max(y, 0); row < std::min(y + height, height_); ++row) {
        const Color32* from = pixels.data() + static_cast<size_t>(row - y) * static_cast<size_t>(width) +
                              static_cast<size_t>(left - x);
        std::copy(from, from + (right - left),
                  pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width_ + left);
    }
    ++revision_;
}

std::vector<uint8_t> Texture::EncodeToPng() const {
    std::vector<uint8_t> png;
    if (width_ > 0 && height_ > 0) {
        // Four bytes per pixel, rows packed without padding. An empty picture skips this and
        // returns no bytes.
        stbi_write_png_to_func(appendBytes, &png, width_, height_, 4, pixels_.data(), width_ * 4);
    }
    return png;
}

std::shared_ptr<Texture> Texture::Rotated90(bool clockwise) const {
    auto rotated = std::make_shared<Texture>(height_, width_);
    std::vector<Color32> pixels(pixels_.size());
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Clockwise, the left column becomes the top row.
            int nx = clockwise ? height_ - 1 - y : y;
            int ny = clockwise ? x : width_ - 1 - x;
            // Width and height swap, so rows here are height_ long. Clockwise in a 3 by 2 picture,
            // (0, 1) goes to (0, 0) and (2, 0) to (1, 2).
            pixels[static_cast<size_t>(ny) * static_cast<size_t>(height_) + static_cast<size_t>(nx)] =
                GetPixel(x, y);
        }
    }
    rotated->SetPixels(std::move(pixels));
    rotated->SetFilter(filter_);
    return rotated;
}

}  // namespace Engine
