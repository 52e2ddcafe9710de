/*
 * Checks a checksum against two known values and against a slow bitwise reference run over the
 * same bytes. One test grows the input a byte at a time through the one-shot call, the other feeds
 * a fixed buffer in pieces, so both ways in must agree with the reference.
 */
#include "engine/core/Crc32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace {
namespace Crc32Tests {

using Engine::Crc32;

// The span only borrows the text, so the characters must outlive its use.
std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// One bit at a time, straight from the polynomial.
std::uint32_t bitwise(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t byte : bytes) {
        c ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // The low bit leaves first, which is why the polynomial stands in its bit-reversed
            // form.
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
    }
    return ~c;
}

TEST(Crc32Test, KnownValuesAndAnyLengthAgreeWithThePolynomial) {
    EXPECT_EQ(Crc32::Of(bytesOf("")), 0u);
    EXPECT_EQ(Crc32::Of(bytesOf("123456789")), 0xCBF43926u);
    std::vector<std::uint8_t> data;
    for (std::uint32_t i = 0; i < 70; ++i) {
        data.push_back(static_cast<std::uint8_t>(i * 151u + 7u));
        EXPECT_EQ(Crc32::Of(data), bitwise(data)) << data.size() << " bytes";
    }
}

TEST(Crc32Test, PiecesFedOneAfterAnotherGiveTheWhole) {
    std::vector<std::uint8_t> data(1000);
    for (std::size_t i = 0; i < data.size(); ++i) {
        data[i] = static_cast<std::uint8_t>(i * 37u + 11u);
    }
    for (std::size_t piece : {1u, 3u, 7u, 8u, 9u, 250u}) {
        Crc32 crc;
        for (std::size_t at = 0; at < data.size(); at += piece) {
            // The last piece is cut to what is left: with pieces of 7, 142 whole ones cover 994
            // bytes and the last holds 6.
            crc.Update(std::span(data).subspan(at, std::min(piece, data.size() - at)));
        }
        EXPECT_EQ(crc.Value(), bitwise(data)) << "pieces of " << piece;
    }
}

}  // namespace Crc32Tests
}  // namespace
