#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetPackageFormat.h"
#include "engine/render/DecodedPicture.h"

namespace Engine {

// A package as its decoding off the main thread leaves it: the checksum and the index checked and the
// pictures decoded, but no engine object made yet; the other entries keep their bytes for the main
// thread to make them from.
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
};

}  // namespace Engine
