#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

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

    enum class EntryKind : std::uint8_t { Texture = 1, Atlas = 2, Template = 3, Material = 4, Data = 5 };

    // One entry of the index; its bytes lie inside the package it was read from.
    struct Entry {
        EntryKind kind;
        std::string name;
        std::span<const std::uint8_t> bytes;
    };

    // Whether the bytes are one whole package as it was written: long enough for a header and the
    // checksum, beginning with the magic, and ending with the CRC-32 of all that comes before. It
    // does not read the index.
    static bool IsIntact(std::span<const std::uint8_t> bytes);
    // The same test of a file, read a piece at a time so that a large one is never held whole; false
    // for a file that cannot be read.
    static bool IsIntactFile(const std::filesystem::path& file);
    // The entries of a package of this version, in index order. None when the bytes are too short or
    // lack the magic, the version is another, or the index runs past the data, names an unknown kind, an
    // empty name, bytes outside the data, or one kind and name twice. It does not check the checksum: a
    // reader that trusts the entries checks IsIntact as well.
    static std::optional<std::vector<Entry>> ReadIndex(std::span<const std::uint8_t> bytes);
};

}  // namespace Engine
