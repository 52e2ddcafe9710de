#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Solvane::Crypto {

// A keyed hash of the configured salt followed by a text, cut to its middle. The salt and the key come
// from ICryptoConfig at first use and are kept for the rest of the run; so is HashString's last answer,
// for the same text and length. Safe on any thread.
class Hash {
public:
    // The digest, or its maxLength bytes starting at (digest length - maxLength) / 2 when maxLength is
    // positive and shorter than the digest.
    static std::vector<std::uint8_t> HashBytes(std::string_view text, int maxLength);
    // Base64 of HashBytes(text, maxLength), cut the same way to maxLength characters. With HMAC-SHA256
    // and 16 this is the 16-character API payload key; with 0 the whole 44-character text.
    static std::string HashString(std::string_view text, int maxLength);
};

}  // namespace Solvane::Crypto
