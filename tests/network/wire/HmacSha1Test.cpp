/*
 * Compares HMAC-SHA1 digests with published vectors, written as lower-case hex. Text inputs are
 * turned into bytes on the way in and digests into hex on the way out, so a mismatch prints
 * readably.
 */
#include "network/wire/HmacSha1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string hex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const auto byte : bytes) {
        // The high half of the byte goes first, so 0xb6 becomes "b6" and leading zeros are kept.
        text += kHex[byte >> 4];
        text += kHex[byte & 0xf];
    }
    return text;
}

std::vector<std::uint8_t> bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(HmacSha1Test, DigestsMatchTheStandardVectors) {
    struct Case {
        std::vector<std::uint8_t> key;
        std::vector<std::uint8_t> data;
        const char* digest;
    } cases[] = {
        {std::vector<std::uint8_t>(20, 0x0b), bytes("Hi There"), "b617318655057264e28bc0b6fb378c8ef146be00"},
        {bytes("Jefe"), bytes("what do ya want for nothing?"), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        // A key longer than the block is hashed first.
        {std::vector<std::uint8_t>(80, 0xaa), bytes("Test Using Larger Than Block-Size Key - Hash Key First"),
         "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
    };
    // A new object is built for each key, so no state passes between vectors.
    for (const Case& c : cases) {
        Solvane::Crypto::HmacSha1 hmac(c.key);
        EXPECT_EQ(hex(hmac.ComputeHash(c.data)), c.digest);
    }
}

}  // namespace
