#include "engine/core/Crc32.h"

#include <array>

namespace Engine {
namespace {

constexpr std::array<std::uint32_t, 256> makeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kTable = makeTable();

}  // namespace

void Crc32::Update(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = state_;
    for (std::uint8_t byte : bytes) {
        c = kTable[(c ^ byte) & 0xFFu] ^ (c >> 8);
    }
    state_ = c;
}

std::uint32_t Crc32::Of(std::span<const std::uint8_t> bytes) {
    Crc32 crc;
    crc.Update(bytes);
    return crc.Value();
}

}  // namespace Engine
