#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };

// A picture in memory: 32-bit RGBA pixels, rows from the top of the picture down, as image files keep
// them. Every write to the pixels moves the revision on, so that a backend holding an uploaded copy
// knows to upload again.
class Texture : public Asset {
public:
    // What a backend keeps of a texture (its own copy on the device); dropped with the texture.
    class DeviceCopy {
    public:
        virtual ~DeviceCopy() = default;
    };

    Texture(int width, int height, Color32 fill = {0, 0, 0, 0});
    Texture(int width, int height, std::vector<Color32> pixels);
    ~Texture() override;

    // A PNG picture up to the game's largest (DecodedPicture::Limit). Bytes it cannot read give none,
    // and an error naming `source` is logged.
    static std::shared_ptr<Texture> FromEncoded(std::span<const uint8_t> bytes, std::string_view source);
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& path);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Tells textures apart in a stable way: numbered in the order they were made in the session.
    uint64_t Id() const { return id_; }

    const std::vector<Color32>& ReadPixels() const { return pixels_; }
    // (0, 0) is the top left pixel. Outside the picture: transparent black.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // Throws std::invalid_argument unless there is exactly one colour per pixel.
    void SetPixels(std::vector<Color32> pixels);
    // Copies a block of `width` x `height` pixels (rows from the top) in at (x, y), as one change; the
    // part outside the picture is left out. Throws std::invalid_argument unless there is one colour per
    // pixel of the block.
    void WritePixels(int x, int y, int width, int height, std::span<const Color32> pixels);
    uint64_t Revision() const { return revision_; }

    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode filter) { filter_ = filter; }

    std::vector<uint8_t> EncodeToPng() const;
    // A new texture, a quarter turn clockwise (or counter-clockwise).
    std::shared_ptr<Texture> Rotated90(bool clockwise = true) const;

    // The backend's copy; the texture only keeps it and drops it when it ends.
    DeviceCopy* GetDeviceCopy() const { return deviceCopy_.get(); }
    void SetDeviceCopy(std::unique_ptr<DeviceCopy> copy) const { deviceCopy_ = std::move(copy); }

private:
    int width_;
    int height_;
    uint64_t id_;
    uint64_t revision_ = 1;
    FilterMode filter_ = FilterMode::Bilinear;
    std::vector<Color32> pixels_;
    mutable std::unique_ptr<DeviceCopy> deviceCopy_;
};

}  // namespace Engine
