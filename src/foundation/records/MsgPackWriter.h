#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Solvane::Http {

// Writes MessagePack in the form the game server speaks: the compact integer forms, floats at their own
// precision, and text under the raw headers of the first MessagePack format only (0xa0-0xbf, 0xda,
// 0xdb). The 8-bit text header 0xd9 is never written. Appends to a byte buffer it does not own, so a
// caller can put something in front of the packed bytes without a copy.
class MsgPackWriter {
public:
    explicit MsgPackWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void WriteNil();
    void WriteBool(bool value);
    void WriteInt(std::int64_t value);
    void WriteUInt(std::uint64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view text);
    void WriteArrayHeader(std::size_t count);
    void WriteMapHeader(std::size_t count);

private:
    void byte(std::uint8_t value) { out_.push_back(value); }
    void bigEndian(std::uint64_t value, int bytes);

    std::vector<std::uint8_t>& out_;
};

}  // namespace Solvane::Http
