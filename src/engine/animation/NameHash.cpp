/*
 * Casts the CRC-32 of the name's bytes to int32_t, so hashes with the top bit set are negative.
 */
#include "engine/animation/NameHash.h"

#include <span>

#include "engine/core/Crc32.h"

namespace Engine {

int32_t NameHash(std::string_view name) {
    auto bytes = std::as_bytes(std::span(name.data(), name.size()));
    return static_cast<int32_t>(Crc32::Of({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}));
}

}  // namespace Engine
