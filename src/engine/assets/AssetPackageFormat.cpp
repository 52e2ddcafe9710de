#include "engine/assets/AssetPackageFormat.h"

#include <algorithm>

#include "engine/core/Crc32.h"

namespace Engine {

bool AssetPackageFormat::IsIntact(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < HeaderSize + ChecksumSize || !std::equal(Magic.begin(), Magic.end(), bytes.begin())) {
        return false;
    }
    const std::span<const std::uint8_t> body = bytes.first(bytes.size() - ChecksumSize);
    const std::span<const std::uint8_t> stored = bytes.last(ChecksumSize);
    std::uint32_t expected = 0;
    for (std::size_t i = 0; i < ChecksumSize; ++i) {
        expected |= static_cast<std::uint32_t>(stored[i]) << (8 * i);
    }
    return Crc32::Of(body) == expected;
}

}  // namespace Engine
