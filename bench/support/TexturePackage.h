/*
 * Builds a package in memory by appending its fields in order to one byte vector, so the vector's
 * size is always the offset of the next field. Multi-byte integers are written lowest byte first.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetPackageFormat.h"
#include "engine/core/Crc32.h"

namespace BenchSupport {

// A package of one texture entry of that name holding the PNG, as content/PACKAGES.md lays it out.
inline std::vector<std::uint8_t> TexturePackage(const std::string& name,
                                                const std::vector<std::uint8_t>& png) {
    auto appendLittle = [](std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    std::vector<std::uint8_t> bytes(Engine::AssetPackageFormat::Magic.begin(),
                                    Engine::AssetPackageFormat::Magic.end());
    appendLittle(bytes, Engine::AssetPackageFormat::Version, 2);
    appendLittle(bytes, 1, 2);
    bytes.push_back(static_cast<std::uint8_t>(Engine::AssetPackageFormat::EntryKind::Texture));
    // One byte holds the length, so a name may have at most 255 bytes.
    bytes.push_back(static_cast<std::uint8_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    // The 8 covers this offset and the size after it, 4 bytes each: with 20 bytes written, the PNG
    // starts at 28.
    appendLittle(bytes, static_cast<std::uint32_t>(bytes.size() + 8), 4);
    appendLittle(bytes, static_cast<std::uint32_t>(png.size()), 4);
    bytes.insert(bytes.end(), png.begin(), png.end());
    // Computed before it is appended, so the checksum covers everything but itself.
    appendLittle(bytes, Engine::Crc32::Of(bytes), 4);
    return bytes;
}

}  // namespace BenchSupport
