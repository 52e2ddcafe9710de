#include "foundation/records/MsgPackWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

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
    return Bytes(bytes.begin(), bytes.begin() + count);
}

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
    EXPECT_EQ(written([](MsgPackWriter& w) { w.WriteUInt(std::numeric_limits<std::uint64_t>::max()); }),
              (Bytes{0xcf, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}));
}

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
        ASSERT_EQ(bytes.size(), c.header.size() + c.length) << c.length;
        EXPECT_EQ(head(bytes, c.header.size()), c.header) << c.length;
        EXPECT_EQ(std::string(bytes.begin() + static_cast<std::ptrdiff_t>(c.header.size()), bytes.end()),
                  text);
    }
}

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

}  // namespace
