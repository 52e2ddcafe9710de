#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace Solvane::Http {

// Writes MessagePack in the form the game server speaks: the compact integer forms, floats at their own
// precision, and text under the raw headers of the first MessagePack format only (0xa0-0xbf, 0xda,
// 0xdb). The 8-bit text header 0xd9 is never written. Appends to a byte buffer it does not own, so a
// caller can put something in front of the packed bytes without a copy.
//
// Three ways to write: appending to a vector; only counting, so that a caller can size the room before
// the real pass; and filling room of that size, which a large body needs: appending a few bytes at a
// time to a vector costs several times what the bytes do. The writes are inline for the same reason.
class MsgPackWriter {
public:
    explicit MsgPackWriter(std::vector<std::uint8_t>& out) : way_(Way::Append), out_(&out) {}
    MsgPackWriter() = default;
    // Writing past the end of room is a MsgPackFormatError.
    explicit MsgPackWriter(std::span<std::uint8_t> room)
        : way_(Way::Fill), cursor_(room.data()), end_(room.data() + room.size()) {}

    // The bytes written, or counted, so far.
    std::size_t Size() const { return size_; }

    void WriteNil() { tag(0xc0); }
    void WriteBool(bool value) { tag(value ? 0xc3 : 0xc2); }

    void WriteInt(std::int64_t value) {
        if (value >= 0) {
            WriteUInt(static_cast<std::uint64_t>(value));
        } else if (value >= -32) {
            tag(static_cast<std::uint8_t>(value));
        } else if (value >= std::numeric_limits<std::int8_t>::min()) {
            head<1>(0xd0, static_cast<std::uint64_t>(value));
        } else if (value >= std::numeric_limits<std::int16_t>::min()) {
            head<2>(0xd1, static_cast<std::uint64_t>(value));
        } else if (value >= std::numeric_limits<std::int32_t>::min()) {
            head<4>(0xd2, static_cast<std::uint64_t>(value));
        } else {
            head<8>(0xd3, static_cast<std::uint64_t>(value));
        }
    }

    void WriteUInt(std::uint64_t value) {
        if (value < 0x80) {
            tag(static_cast<std::uint8_t>(value));
        } else if (value <= std::numeric_limits<std::uint8_t>::max()) {
            head<1>(0xcc, value);
        } else if (value <= std::numeric_limits<std::uint16_t>::max()) {
            head<2>(0xcd, value);
        } else if (value <= std::numeric_limits<std::uint32_t>::max()) {
            head<4>(0xce, value);
        } else {
            head<8>(0xcf, value);
        }
    }

    void WriteFloat(float value) { head<4>(0xca, std::bit_cast<std::uint32_t>(value)); }
    void WriteDouble(double value) { head<8>(0xcb, std::bit_cast<std::uint64_t>(value)); }

    // Throws MsgPackFormatError for text of 2^32 bytes or more.
    void WriteString(std::string_view text) {
        length(text.size(), 32, 0xa0, 0xda, 0xdb, "text");
        put(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }
    void WriteArrayHeader(std::size_t count) { length(count, 16, 0x90, 0xdc, 0xdd, "array"); }
    void WriteMapHeader(std::size_t count) { length(count, 16, 0x80, 0xde, 0xdf, "map"); }

private:
    [[gnu::always_inline]] void put(const std::uint8_t* bytes, std::size_t count) {
        size_ += count;
        if (way_ == Way::Fill) {
            if (count > static_cast<std::size_t>(end_ - cursor_)) {
                pastTheRoom();
            }
            std::memcpy(cursor_, bytes, count);
            cursor_ += count;
        } else if (way_ == Way::Append) {
            append(bytes, count);
        }
    }

    [[gnu::always_inline]] void tag(std::uint8_t value) { put(&value, 1); }

    // The tag, then the low Bytes bytes of value, most significant first.
    template <int Bytes>
    [[gnu::always_inline]] void head(std::uint8_t first, std::uint64_t value) {
        std::uint8_t bytes[1 + Bytes];
        bytes[0] = first;
        for (int i = 0; i < Bytes; ++i) {
            bytes[1 + i] = static_cast<std::uint8_t>(value >> ((Bytes - 1 - i) * 8));
        }
        put(bytes, sizeof bytes);
    }

    // A length in the fixed form below fixLimit, else under the 16- or the 32-bit header.
    [[gnu::always_inline]] void length(std::size_t value, std::size_t fixLimit, std::uint8_t fixed,
                                       std::uint8_t with16, std::uint8_t with32, const char* what) {
        if (value < fixLimit) {
            tag(static_cast<std::uint8_t>(fixed | value));
        } else if (value <= std::numeric_limits<std::uint16_t>::max()) {
            head<2>(with16, value);
        } else if (value <= std::numeric_limits<std::uint32_t>::max()) {
            head<4>(with32, value);
        } else {
            tooLong(what);
        }
    }

    void append(const std::uint8_t* bytes, std::size_t count);
    [[noreturn]] static void tooLong(const char* what);
    [[noreturn]] static void pastTheRoom();

    // Told apart by name, not by which pointer is set: empty room has no data pointer either.
    enum class Way { Append, Count, Fill };

    Way way_ = Way::Count;
    std::vector<std::uint8_t>* out_ = nullptr;
    std::uint8_t* cursor_ = nullptr;
    std::uint8_t* end_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace Solvane::Http
