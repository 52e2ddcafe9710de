/*
 * Computes a CRC-32 with lookup tables built at compile time. Update carries the running value in
 * state_ from one call to the next, so data may be fed in pieces of any size, and Of does it all
 * in one call.
 */
#include "engine/core/Crc32.h"

#include <array>
#include <cstddef>

namespace Engine {
namespace {

// Update's block step spells out eight lookups, so this number cannot change alone.
constexpr int kSlices = 8;
using Tables = std::array<std::array<std::uint32_t, 256>, kSlices>;

// Table 0 is the classic byte table; table k gives the effect of a byte followed by k zero bytes, so
// eight bytes are folded in with eight lookups and no dependency between them.
constexpr Tables makeTables() {
    Tables tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        tables[0][i] = c;
    }
    for (std::uint32_t i = 0; i < 256; ++i) {
        for (int k = 1; k < kSlices; ++k) {
            const std::uint32_t previous = tables[k - 1][i];
            // Moves the previous table's entry on by one more zero byte, the same step as Update's
            // single-byte loop.
            tables[k][i] = tables[0][previous & 0xFFu] ^ (previous >> 8);
        }
    }
    return tables;
}

constexpr Tables kTables = makeTables();

// Built byte by byte, so the result depends on neither the machine's byte order nor the pointer's
// alignment.
std::uint32_t littleEndian32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace

void Crc32::Update(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = state_;
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= kSlices; left -= kSlices, p += kSlices) {
        // The running value is 32 bits wide, so it mixes into the first four bytes only.
        const std::uint32_t low = c ^ littleEndian32(p);
        const std::uint32_t high = littleEndian32(p + 4);
        // The first byte has seven more behind it and so uses table 7; the last uses table 0.
        c = kTables[7][low & 0xFFu] ^ kTables[6][(low >> 8) & 0xFFu] ^ kTables[5][(low >> 16) & 0xFFu] ^
            kTables[4][low >> 24] ^ kTables[3][high & 0xFFu] ^ kTables[2][(high >> 8) & 0xFFu] ^
            kTables[1][(high >> 16) & 0xFFu] ^ kTables[0][high >> 24];
    }
    // Takes what is left after the blocks of eight: of 20 bytes, the last 4.
    for (; left > 0; --left, ++p) {
        c = kTables[0][(c ^ *p) & 0xFFu] ^ (c >> 8);
    }
    state_ = c;
}

std::uint32_t Crc32::Of(std::span<const std::uint8_t> bytes) {
    Crc32 crc;
    crc.Update(bytes);
    return crc.Value();
}

}  // namespace Engine
