/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, adding the length
 * arithmetic and the strict checks on the text that those functions leave to the caller.
 */
#include "engine/core/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Engine {
namespace {

bool isAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    // Each started group of 3 bytes takes 4 characters: 4 bytes give (4 + 2) / 3 = 2 groups, so 8
    // characters.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    // The library's block decoder skips blanks and ignores where padding sits, so the form is
    // checked here first.
    if (text.size() % 4 != 0) {
        throw std::invalid_argument("Base64 text length is not a multiple of 4");
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    // Only the one or two closing "=" are exempt, so one further forward fails: "Q=Q=" counts one
    // as padding and is refused at its second character.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!isAlphabet(text[i])) {
            throw std::invalid_argument("not Base64 text");
        }
    }
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0) {
        throw std::invalid_argument("not Base64 text");
    }
    // The decoder counts padding as zero bytes: "QQ==" decodes to 3 bytes, of which 2 are cut off.
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}

}  // namespace Engine
