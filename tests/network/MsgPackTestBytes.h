/*
 * Lets a test spell out expected bytes as one chain, since each adding method returns the object
 * itself, and print them as hex for comparison.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace NetworkTest {

using Bytes = std::vector<std::uint8_t>;

// Builds expected MessagePack by hand: raw bytes, and short texts under their fixed raw header.
class PackedBytes {
public:
    PackedBytes() = default;
    PackedBytes(std::initializer_list<std::uint8_t> bytes) : bytes_(bytes) {}

    PackedBytes& operator()(std::initializer_list<std::uint8_t> bytes) {
        bytes_.insert(bytes_.end(), bytes);
        return *this;
    }
    PackedBytes& Append(const PackedBytes& other) {
        bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end());
        return *this;
    }
    // The header holds the length in its low five bits, so the text may have at most 31 bytes.
    // "id" becomes a2 69 64.
    PackedBytes& Text(std::string_view text) {
        bytes_.push_back(static_cast<std::uint8_t>(0xa0 | text.size()));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    operator Bytes() const { return bytes_; }
    // A view into this object: it must not be used after the object is gone or has grown.
    operator std::span<const std::uint8_t>() const { return bytes_; }
    const Bytes& Get() const { return bytes_; }

private:
    Bytes bytes_;
};

// Every byte ends with a space, the last one too: a2 69 gives "a2 69 ".
inline std::string Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t b : bytes) {
        text += kHex[b >> 4];
        text += kHex[b & 0x0f];
        text += ' ';
    }
    return text;
}

}  // namespace NetworkTest
