#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/AssetPackageFormat.h"
#include "engine/render/DecodedPicture.h"

namespace Engine {

// The part of opening an asset package that may run off the main thread: the file read, the checks of
// the checksum and the index, and the decoding of the pictures. It holds no engine object yet; the
// other entries keep their bytes for the main thread to make them from.
struct DecodedPackage {
    struct Entry {
        AssetPackageFormat::EntryKind kind;
        std::string name;
        // Textures only.
        std::optional<DecodedPicture> picture;
        // Every other kind: the entry's bytes.
        std::vector<std::uint8_t> bytes;
    };

    std::vector<Entry> entries;
    // Why the package cannot be opened; empty when it can.
    std::string error;

    bool Failed() const { return !error.empty(); }

    static DecodedPackage FromBytes(std::span<const std::uint8_t> bytes);
    static DecodedPackage FromFile(const std::filesystem::path& path);
};

}  // namespace Engine
