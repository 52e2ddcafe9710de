#include "foundation/records/MsgPackSerializer.h"

namespace Solvane::Http {
namespace {

// Deeper than any record of the API nests; the parser keeps its own stack, so this only bounds memory.
constexpr std::size_t kMaxDepth = 256;

}  // namespace

msgpack::object_handle MsgPackSerializer::Parse(std::span<const std::uint8_t> bytes) {
    // Every element of an array or map needs at least one byte of input (an entry two), so no honest
    // input claims more; a claim beyond that would only make the parser allocate for nothing.
    const std::size_t length = bytes.size();
    const msgpack::unpack_limit limit(length, length / 2, length, length, length, kMaxDepth);
    // Every value the reader takes from the tree is copied into its record, so copying text into the
    // tree first would only copy it twice.
    const msgpack::unpack_reference_func pointIntoBytes = [](msgpack::type::object_type, std::size_t, void*) {
        return true;
    };
    try {
        std::size_t offset = 0;
        return msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), length, offset, pointIntoBytes,
                               nullptr, limit);
    } catch (const std::exception& error) {
        throw MsgPackFormatError(std::string("invalid MessagePack: ") + error.what());
    }
}

std::string MsgPackSerializer::TypeText(const msgpack::object& object) {
    switch (object.type) {
        case msgpack::type::NIL:
            return "nil";
        case msgpack::type::BOOLEAN:
            return "a boolean";
        case msgpack::type::POSITIVE_INTEGER:
        case msgpack::type::NEGATIVE_INTEGER:
            return "an integer";
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64:
            return "a floating-point number";
        case msgpack::type::STR:
            return "text";
        case msgpack::type::BIN:
            return "binary data";
        case msgpack::type::ARRAY:
            return "an array";
        case msgpack::type::MAP:
            return "a map";
        case msgpack::type::EXT:
            return "an extension value";
    }
    return "an unknown value";
}

void MsgPackSerializer::expect(const msgpack::object& object, msgpack::type::object_type type,
                               const char* what) {
    if (object.type != type) {
        throw MsgPackFormatError(std::string(": expected ") + what + ", got " + TypeText(object));
    }
}

std::string MsgPackSerializer::nested(const MsgPackFormatError& error) {
    const std::string_view text = error.what();
    if (!text.empty() && (text.front() == ':' || text.front() == '[')) {
        return std::string(text);
    }
    std::string path(".");
    path.append(text);
    return path;
}

double MsgPackSerializer::readNumber(const msgpack::object& object) {
    switch (object.type) {
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64:
            return object.via.f64;
        case msgpack::type::POSITIVE_INTEGER:
            return static_cast<double>(object.via.u64);
        case msgpack::type::NEGATIVE_INTEGER:
            return static_cast<double>(object.via.i64);
        default:
            throw MsgPackFormatError(": expected a number, got " + TypeText(object));
    }
}

DateTime MsgPackSerializer::readDate(const msgpack::object& object) {
    if (object.type != msgpack::type::POSITIVE_INTEGER ||
        object.via.u64 > std::numeric_limits<std::uint32_t>::max()) {
        throw MsgPackFormatError(": expected a date as seconds from 1970 (0 to 2^32-1), got " +
                                 (object.type == msgpack::type::POSITIVE_INTEGER
                                      ? std::string("a larger integer")
                                      : TypeText(object)));
    }
    const auto seconds = static_cast<std::int64_t>(object.via.u64);
    return DateTime(DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc)
        .ToLocalTime();
}

std::int64_t MsgPackSerializer::UnixSeconds(DateTime value) {
    const DateTime utc = value.Kind() == DateTimeKind::Utc ? value : value.ToUniversalTime();
    return (utc.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

}  // namespace Solvane::Http
