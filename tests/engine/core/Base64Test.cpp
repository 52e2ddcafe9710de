/*
 * Checks Base64 in both directions on the same pairs, then that Decode throws on text that is not
 * strictly padded.
 */
#include "engine/core/Base64.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Base64;

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(Base64Test, StandardAlphabetWithPadding) {
    // The plain texts run through the three padding lengths. The last pair, bytes fb ff, splits
    // into the six-bit values 62, 63 and 60, which reaches the + and / of the standard alphabet.
    struct Case {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                 {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xfb\xff", "+/8="}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Encode(bytesOf(c.plain)), c.encoded);
        EXPECT_EQ(Base64::Decode(c.encoded), bytesOf(c.plain)) << c.encoded;
    }
}

TEST(Base64Test, RejectsWhatIsNotPaddedBase64) {
    // Missing, surplus or early padding, white space, and the - and _ of the URL alphabet are
    // refused, not skipped.
    for (const char* text : {"Zg", "Zg=", "Z===", "Zm9v\n", " Zm9v", "Zm-v", "Zm_v", "Zg==Zg==", "===="}) {
        EXPECT_THROW(Base64::Decode(text), std::invalid_argument) << text;
    }
}

}  // namespace
