#include "foundation/records/MsgPackWriter.h"

#include <bit>
#include <limits>

#include "foundation/records/MsgPackFormatError.h"

namespace Solvane::Http {

void MsgPackWriter::bigEndian(std::uint64_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
        byte(static_cast<std::uint8_t>(value >> shift));
    }
}

void MsgPackWriter::WriteNil() {
    byte(0xc0);
}

void MsgPackWriter::WriteBool(bool value) {
    byte(value ? 0xc3 : 0xc2);
}

void MsgPackWriter::WriteInt(std::int64_t value) {
    if (value >= 0) {
        WriteUInt(static_cast<std::uint64_t>(value));
    } else if (value >= -32) {
        byte(static_cast<std::uint8_t>(value));
    } else if (value >= std::numeric_limits<std::int8_t>::min()) {
        byte(0xd0);
        bigEndian(static_cast<std::uint64_t>(value), 1);
    } else if (value >= std::numeric_limits<std::int16_t>::min()) {
        byte(0xd1);
        bigEndian(static_cast<std::uint64_t>(value), 2);
    } else if (value >= std::numeric_limits<std::int32_t>::min()) {
        byte(0xd2);
        bigEndian(static_cast<std::uint64_t>(value), 4);
    } else {
        byte(0xd3);
        bigEndian(static_cast<std::uint64_t>(value), 8);
    }
}

void MsgPackWriter::WriteUInt(std::uint64_t value) {
    if (value < 0x80) {
        byte(static_cast<std::uint8_t>(value));
    } else if (value <= std::numeric_limits<std::uint8_t>::max()) {
        byte(0xcc);
        bigEndian(value, 1);
    } else if (value <= std::numeric_limits<std::uint16_t>::max()) {
        byte(0xcd);
        bigEndian(value, 2);
    } else if (value <= std::numeric_limits<std::uint32_t>::max()) {
        byte(0xce);
        bigEndian(value, 4);
    } else {
        byte(0xcf);
        bigEndian(value, 8);
    }
}

void MsgPackWriter::WriteFloat(float value) {
    byte(0xca);
    bigEndian(std::bit_cast<std::uint32_t>(value), 4);
}

void MsgPackWriter::WriteDouble(double value) {
    byte(0xcb);
    bigEndian(std::bit_cast<std::uint64_t>(value), 8);
}

void MsgPackWriter::WriteString(std::string_view text) {
    const std::size_t length = text.size();
    if (length < 32) {
        byte(static_cast<std::uint8_t>(0xa0 | length));
    } else if (length <= std::numeric_limits<std::uint16_t>::max()) {
        byte(0xda);
        bigEndian(length, 2);
    } else if (length <= std::numeric_limits<std::uint32_t>::max()) {
        byte(0xdb);
        bigEndian(length, 4);
    } else {
        throw MsgPackFormatError("text too long for MessagePack");
    }
    out_.insert(out_.end(), text.begin(), text.end());
}

void MsgPackWriter::WriteArrayHeader(std::size_t count) {
    if (count < 16) {
        byte(static_cast<std::uint8_t>(0x90 | count));
    } else if (count <= std::numeric_limits<std::uint16_t>::max()) {
        byte(0xdc);
        bigEndian(count, 2);
    } else if (count <= std::numeric_limits<std::uint32_t>::max()) {
        byte(0xdd);
        bigEndian(count, 4);
    } else {
        throw MsgPackFormatError("array too long for MessagePack");
    }
}

void MsgPackWriter::WriteMapHeader(std::size_t count) {
    if (count < 16) {
        byte(static_cast<std::uint8_t>(0x80 | count));
    } else if (count <= std::numeric_limits<std::uint16_t>::max()) {
        byte(0xde);
        bigEndian(count, 2);
    } else if (count <= std::numeric_limits<std::uint32_t>::max()) {
        byte(0xdf);
        bigEndian(count, 4);
    } else {
        throw MsgPackFormatError("map too long for MessagePack");
    }
}

}  // namespace Solvane::Http
