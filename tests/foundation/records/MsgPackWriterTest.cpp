/*
 * Pins the exact bytes MsgPackWriter emits for each kind of value, mainly at the points where one
 * header form gives way to the next. The same write calls run against three kinds of writer: one
 * that appends to a vector, one that only counts, and one that fills a fixed span. The `written`
 * helper collects the appended bytes, and the last test takes them as the reference for the other
 * two. Multi-byte numbers are expected in big-endian order.
 */
#include "foundation/records/MsgPackWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "foundation/records/MsgPackFormatError.h"

namespace {

using Solvane::Http::MsgPackWriter;
using Bytes = std::vector<std::uint8_t>;

Bytes written(const std::function<void(MsgPackWriter&)>& write) {
    Bytes out;
    MsgPackWriter writer(out);
    write(writer);
    return out;
}

// The header bytes only, for values whose bodies are long.
Bytes head(const Bytes& bytes, std::size_t count) {
    // `count` must not exceed the size of `bytes`, or the end iterator would run past the vector.
    return Bytes(bytes.begin(), bytes.begin() + count);
}

// Non-negative values use the unsigned forms even when they go through WriteInt, so 128 is 0xcc
// 0x80 and not a 16-bit signed value. Negative ones use the signed forms: -32 still fits the
// one-byte range 0xe0 to 0xff, while -33 needs 0xd0 and its two's complement byte 0xdf.
TEST(MsgPackWriterTest, IntegersTakeTheirCompactForm) {
    struct Case {
        std::int64_t value;
        Bytes expected;
    } cases[] = {
        {0, {0x00}},
        {127, {0x7f}},
        {128, {0xcc, 0x80}},
        {255, {0xcc, 0xff}},
        {256, {0xcd, 0x01, 0x00}},
        {65535, {0xcd, 0xff, 0xff}},
        {65536, {0xce, 0x00, 0x01, 0x00, 0x00}},
        {4294967295LL, {0xce, 0xff, 0xff, 0xff, 0xff}},
        {4294967296LL, {0xcf, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
        {-1, {0xff}},
        {-32, {0xe0}},
        {-33, {0xd0, 0xdf}},
        {-128, {0xd0, 0x80}},
        {-129, {0xd1, 0xff, 0x7f}},
        {-32768, {0xd1, 0x80, 0x00}},
        {-32769, {0xd2, 0xff, 0xff, 0x7f, 0xff}},
        {std::numeric_limits<std::int32_t>::min(), {0xd2, 0x80, 0x00, 0x00, 0x00}},
        {-2147483649LL, {0xd3, 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(written([&](MsgPackWriter& w) { w.WriteInt(c.value); }), c.expected) << c.value;
    }
    // This value is beyond the int64 range, so it has to go in through WriteUInt.
    EXPECT_EQ(written([](MsgPackWriter& w) { w.WriteUInt(std::numeric_limits<std::uint64_t>::max()); }),
              (Bytes{0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}));
}

// Lengths up to 31 sit in the header byte itself: 0xa0 + 31 = 0xbf. From 32 on the writer goes
// straight to the 16-bit 0xda header, and from 65536 to the 32-bit 0xdb one.
TEST(MsgPackWriterTest, TextUsesOnlyTheLegacyRawHeaders) {
    struct Case {
        std::size_t length;
        Bytes header;
    } cases[] = {
        {0, {0xa0}},
        {31, {0xbf}},
        {32, {0xda, 0x00, 0x20}},
        {40, {0xda, 0x00, 0x28}},  // where a current writer would put 0xd9
        {255, {0xda, 0x00, 0xff}},
        {256, {0xda, 0x01, 0x00}},
        {65535, {0xda, 0xff, 0xff}},
        {65536, {0xdb, 0x00, 0x01, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'x');
        const Bytes bytes = written([&](MsgPackWriter& w) { w.WriteString(text); });
        // This has to stop the test on a mismatch, because the lines below slice `bytes` by the
        // header's size.
        ASSERT_EQ(bytes.size(), c.header.size() + c.length) << c.length;
        EXPECT_EQ(head(bytes, c.header.size()), c.header) << c.length;
        EXPECT_EQ(std::string(bytes.begin() + static_cast<std::ptrdiff_t>(c.header.size()), bytes.end()),
                  text);
    }
}

// Arrays and maps get their header alone, with no elements after it, so large counts cost nothing
// to test. 15 is 0x90 + 15 = 0x9f, 16 needs the 16-bit form, and 70000 is 0x00011170.
TEST(MsgPackWriterTest, ContainersScalarsAndFloats) {
    EXPECT_EQ(written([](MsgPackWriter& w) { w.WriteNil(); }), Bytes{0xc0});
    EXPECT_EQ(written([](MsgPackWriter& w) { w.WriteBool(false); }), Bytes{0xc2});
    EXPECT_EQ(written([](MsgPackWriter& w) { w.WriteBool(true); }), Bytes{0xc3});
    EXPECT_EQ(written([](MsgPackWriter& w) { w.WriteArrayHeader(15); }), Bytes{0x9f});
    EXPECT_EQ(written([](MsgPackWriter& w) { w.WriteArrayHeader(16); }), (Bytes{0xdc, 0x00, 0x10}));
    EXPECT_EQ(written([](MsgPackWriter& w) { w.WriteArrayHeader(65536); }),
              (Bytes{0xdd, 0x00, 0x01, 0x00, 0x00}));
    EXPECT_EQ(written([](MsgPackWriter& w) { w.WriteMapHeader(0); }), Bytes{0x80});
    EXPECT_EQ(written([](MsgPackWriter& w) { w.WriteMapHeader(16); }), (Bytes{0xde, 0x00, 0x10}));
    EXPECT_EQ(written([](MsgPackWriter& w) { w.WriteMapHeader(70000); }),
              (Bytes{0xdf, 0x00, 0x01, 0x11, 0x70}));
    // Whole-numbered floats keep their own form; they do not shrink to integers.
    EXPECT_EQ(written([](MsgPackWriter& w) { w.WriteFloat(1.0f); }), (Bytes{0xca, 0x3f, 0x80, 0x00, 0x00}));
    EXPECT_EQ(written([](MsgPackWriter& w) { w.WriteDouble(-2.5); }),
              (Bytes{0xcb, 0xc0, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

// A body is packed twice: once counted, to size its room, and once into that room. Each header form,
// at both ends of its range, must count what it writes, or the room is short (an error) or long (stray
// bytes on the wire).
TEST(MsgPackWriterTest, CountingAndFillingRoomAgreeWithAppending) {
    using W = MsgPackWriter;
    // The cases below capture these by reference, so they must be declared before `cases` and
    // outlive it.
    const std::string text31(31, 's'), text32(32, 's'), text65535(65535, 's'), text65536(65536, 's');
    struct Case {
        const char* what;
        std::function<void(W&)> write;
    } cases[] = {
        {"fixed int", [](W& w) { w.WriteInt(127); }},
        {"negative fixed int", [](W& w) { w.WriteInt(-32); }},
        {"8-bit uint", [](W& w) { w.WriteInt(255); }},
        {"8-bit int", [](W& w) { w.WriteInt(-128); }},
        {"16-bit uint", [](W& w) { w.WriteInt(65535); }},
        {"16-bit int", [](W& w) { w.WriteInt(-32768); }},
        {"32-bit uint", [](W& w) { w.WriteUInt(4294967295u); }},
        {"32-bit int", [](W& w) { w.WriteInt(-2147483648LL); }},
        {"64-bit uint", [](W& w) { w.WriteUInt(std::numeric_limits<std::uint64_t>::max()); }},
        {"64-bit int", [](W& w) { w.WriteInt(-2147483649LL); }},
        {"nil", [](W& w) { w.WriteNil(); }},
        {"bool", [](W& w) { w.WriteBool(true); }},
        {"float", [](W& w) { w.WriteFloat(1.5f); }},
        {"double", [](W& w) { w.WriteDouble(-2.5); }},
        {"empty text", [](W& w) { w.WriteString(""); }},
        {"fixed text", [&](W& w) { w.WriteString(text31); }},
        {"16-bit text, short", [&](W& w) { w.WriteString(text32); }},
        {"16-bit text, long", [&](W& w) { w.WriteString(text65535); }},
        {"32-bit text", [&](W& w) { w.WriteString(text65536); }},
        {"fixed array", [](W& w) { w.WriteArrayHeader(15); }},
        {"16-bit array", [](W& w) { w.WriteArrayHeader(16); }},
        {"32-bit array", [](W& w) { w.WriteArrayHeader(65536); }},
        {"fixed map", [](W& w) { w.WriteMapHeader(15); }},
        {"16-bit map", [](W& w) { w.WriteMapHeader(65535); }},
        {"32-bit map", [](W& w) { w.WriteMapHeader(70000); }},
    };
    for (const Case& c : cases) {
        const Bytes appended = written(c.write);
        // Built with no target, this writer only adds up sizes.
        MsgPackWriter counter;
        c.write(counter);
        EXPECT_EQ(counter.Size(), appended.size()) << c.what;

        // The non-zero fill exposes a byte that is never written. In 0xdc 0x00 0x10, a skipped
        // middle byte would go unnoticed in a zeroed room.
        Bytes room(appended.size(), 0xee);
        MsgPackWriter filler{std::span(room)};
        c.write(filler);
        EXPECT_EQ(room, appended) << c.what;
        EXPECT_EQ(filler.Size(), appended.size()) << c.what;

        // One byte short must throw instead of writing past the span. Every case writes at least
        // one byte, so the subtraction cannot wrap; for one-byte cases such as nil the room is
        // empty.
        Bytes shortRoom(appended.size() - 1);
        MsgPackWriter overflowing{std::span(shortRoom)};
        EXPECT_THROW(c.write(overflowing), Solvane::Http::MsgPackFormatError) << c.what;
    }
}

}  // namespace
