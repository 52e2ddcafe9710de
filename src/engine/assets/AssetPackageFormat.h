#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine {

// The file layout of an asset package (content/PACKAGES.md): a header with the magic, the format
// version and the entry count, an index of named entries, their bytes, and the CRC-32 of everything
// before it in its last four bytes. All integers are little-endian.
class AssetPackageFormat {
public:
    static constexpr std::array<std::uint8_t, 8> Magic = {0x89, 'B', 'P', 'K', '\r', '\n', 0x1A, '\n'};
    static constexpr std::uint16_t Version = 1;
    static constexpr std::size_t HeaderSize = 12;
    static constexpr std::size_t ChecksumSize = 4;

    // Whether the bytes are one whole package as it was written: long enough for a header and the
    // checksum, beginning with the magic, and ending with the CRC-32 of all that comes before. It
    // does not read the index.
    static bool IsIntact(std::span<const std::uint8_t> bytes);
};

}  // namespace Engine
