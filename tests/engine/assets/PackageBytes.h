/*
 * Builds asset packages in memory, so that tests can open content without files on disk. Write
 * lays down a header, a table of entries and then their contents, using appendLittle for the
 * numbers, and closes with sealWithChecksum unless told not to. Text and Picture make the contents
 * that go into an Entry.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetPackageFormat.h"
#include "engine/core/Crc32.h"
#include "engine/render/Texture.h"

namespace PackageBytes {

using Bytes = std::vector<std::uint8_t>;
using Kind = Engine::AssetPackageFormat::EntryKind;

// One asset to pack. Write takes it as it is, without checking the name or the contents, so broken
// assets can be packed too.
struct Entry {
    Kind kind;
    std::string name;
    Bytes bytes;
};

// Lowest byte first, whatever the machine's own order: 0x0102 with size 2 gives 02 then 01. Size
// may be at most 4, the width of the value.
inline void appendLittle(Bytes& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// The checksum is computed before its four bytes are appended, so it covers everything but itself.
inline void sealWithChecksum(Bytes& bytes) {
    appendLittle(bytes, Engine::Crc32::Of(bytes), 4);
}

// The bytes content/PACKAGES.md lays out for the entries, in order; without the checksum when asked.
inline Bytes Write(const std::vector<Entry>& entries, bool sealed = true) {
    Bytes bytes(Engine::AssetPackageFormat::Magic.begin(), Engine::AssetPackageFormat::Magic.end());
    appendLittle(bytes, Engine::AssetPackageFormat::Version, 2);
    appendLittle(bytes, static_cast<std::uint32_t>(entries.size()), 2);
    // Contents start after the whole table, so its length is summed first. A row takes 2 bytes for
    // kind and name length, the name, and 8 for offset and size: "glow" takes 14.
    std::size_t offset = Engine::AssetPackageFormat::HeaderSize;
    for (const Entry& entry : entries) {
        offset += 2 + entry.name.size() + 8;
    }
    for (const Entry& entry : entries) {
        bytes.push_back(static_cast<std::uint8_t>(entry.kind));
        // The length has one byte, so a name may have at most 255 characters.
        bytes.push_back(static_cast<std::uint8_t>(entry.name.size()));
        bytes.insert(bytes.end(), entry.name.begin(), entry.name.end());
        appendLittle(bytes, static_cast<std::uint32_t>(offset), 4);
        appendLittle(bytes, static_cast<std::uint32_t>(entry.bytes.size()), 4);
        offset += entry.bytes.size();
    }
    for (const Entry& entry : entries) {
        bytes.insert(bytes.end(), entry.bytes.begin(), entry.bytes.end());
    }
    if (sealed) {
        sealWithChecksum(bytes);
    }
    return bytes;
}

inline Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// A PNG of the size, each pixel its own colour so that cuts can be told apart.
inline Bytes Picture(int width, int height) {
    Engine::Texture texture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            texture.SetPixel(x, y,
                             {static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 10), 7, 255});
        }
    }
    return texture.EncodeToPng();
}

// An atlas of two sprites side by side on a texture "pieces" of 4 by 2 pixels.
inline const std::string PiecesAtlas = R"({"texture":"pieces","sprites":[)"
                                       R"({"name":"left","x":0,"y":0,"width":2,"height":2,"pivot":[0.5,0.5]},)"
                                       R"({"name":"right","x":2,"y":0,"width":2,"height":2,"pivot":[0,1]}]})";

}  // namespace PackageBytes
