/*
 * Pins the bytes MsgPackSerializer writes and the forms it accepts back. Fixture records list
 * their fields through the SOLVANE_RECORD macros, Pack turns them into MessagePack maps, and
 * Unpack fills a new record from such bytes or throws MsgPackFormatError. Single-value reading
 * cases go through mapWithV and readV, which wrap one packed value in a one-field record. The two
 * directions are not mirror images: an enumeration is written as its integer but read by name, and
 * a date before 1970 can be written but not read. Tests with local dates fix the time zone first,
 * as their expected values assume UTC+9.
 */
#include "foundation/records/MsgPackSerializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/EnumNames.h"
#include "foundation/records/Record.h"
#include "foundation/records/RecordInterface.h"
#include "network/MsgPackTestBytes.h"
#include "support/ScopedTimeZone.h"

namespace Fixture {

// The values have a gap, so 7 for Blue shows that the number packed is the enumerator's value and
// not its position in the list.
enum class Color : std::int32_t { Red = 0, Green = 1, Blue = 7 };

struct IShape {
    virtual ~IShape() = default;
};

struct Circle : IShape {
    float radius = 0;
    SOLVANE_RECORD(Circle, radius)
};

struct Square : IShape {
    std::int32_t side = 0;
    SOLVANE_RECORD(Square, side)
};

// Derives from IShape but is left out of the SOLVANE_RECORD_INTERFACE list below, which makes
// packing it through an IShape pointer a format error.
struct Unlisted : IShape {
    SOLVANE_RECORD(Unlisted)
};

struct Base {
    std::int32_t id = 0;
    SOLVANE_RECORD(Base, id)
};

// Initialisers that a reader must not apply: a missing key leaves zero.
struct Inner {
    std::int32_t count = 5;
    std::string label = "initial";
    SOLVANE_RECORD(Inner, count, label)
};

struct Sample : Base {
    bool flag = false;
    std::string name;
    Color color = Color::Red;
    Inner inner;
    std::vector<std::int32_t> values;
    std::optional<std::string> note;
    std::shared_ptr<IShape> shape;

    std::int32_t Hidden() const { return hidden; }
    void SetHidden(std::int32_t value) { hidden = value; }

    // The base's id comes first on the wire, then these fields in the order listed here, so moving
    // a name in this list changes the packed bytes. `hidden` is private yet still packed and read,
    // and the tests reach it through its accessors.
    SOLVANE_RECORD_DERIVED(Sample, Base, flag, name, color, inner, values, note, shape, hidden)

private:
    std::int32_t hidden = 0;
};

struct Scalars {
    bool b = false;
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    float f = 0;
    double d = 0;
    std::string s;
    Color color = Color::Red;
    Solvane::DateTime date;
    SOLVANE_RECORD(Scalars, b, i8, u8, i32, u32, i64, f, d, s, color, date)
};

}  // namespace Fixture

SOLVANE_ENUM_NAMES(Fixture::Color, Red, Green, Blue);
// The text beside each type goes on the wire ahead of the object's map, and the reader picks the
// type to create from it, so changing one breaks data already packed.
SOLVANE_RECORD_INTERFACE(Fixture::IShape, (Fixture::Circle, "Fixture.Circle"),
                         (Fixture::Square, "Fixture.Square"));

namespace {

using NetworkTest::Bytes;
using NetworkTest::Hex;
using NetworkTest::PackedBytes;
using Solvane::DateTime;
using Solvane::DateTimeKind;
using Solvane::Http::MsgPackFormatError;
using Solvane::Http::MsgPackSerializer;

// One field "v" holding the given packed value, so a case can be read into any field type.
PackedBytes mapWithV(std::initializer_list<std::uint8_t> value) {
    // 0x81 opens a map of one entry. For the value 0x1e the result is 0x81 0xa1 'v' 0x1e. The
    // value may also be just a header such as 0x92, with the caller appending the rest.
    return PackedBytes{0x81}.Text("v")(value);
}

template <class T>
struct Holder {
    T v{};
    SOLVANE_RECORD(Holder, v)
};

template <class T>
T readV(const Bytes& bytes) {
    // The value is read as a field because Unpack wants a map at the top level, so a bare integer
    // or text could not be tested on its own.
    return MsgPackSerializer::Unpack<Holder<T>>(bytes).v;
}

TEST(MsgPackSerializerTest, RecordIsAMapOfEveryFieldInDeclarationOrderBaseFirst) {
    Fixture::Sample sample;
    sample.id = 1;
    sample.flag = true;
    sample.name = "ab";
    sample.color = Fixture::Color::Blue;
    sample.inner.count = -1;
    sample.inner.label = "";
    sample.values = {1, 300};
    auto square = std::make_shared<Fixture::Square>();
    square->side = 4;
    sample.shape = square;
    sample.SetHidden(3);

    // 0x89 is a map of nine entries, the base's id included. 300 is 0x012c and so takes the 16-bit
    // form 0xcd 0x01 0x2c. The shape is an array of two: its listed name, then its own map.
    const Bytes expected = PackedBytes{0x89}
                               .Text("id")({0x01})
                               .Text("flag")({0xc3})
                               .Text("name")
                               .Text("ab")
                               .Text("color")({0x07})
                               .Text("inner")({0x82})
                               .Text("count")({0xff})
                               .Text("label")
                               .Text("")
                               .Text("values")({0x92, 0x01, 0xcd, 0x01, 0x2c})
                               .Text("note")({0xc0})
                               .Text("shape")({0x92})
                               .Text("Fixture.Square")({0x81})
                               .Text("side")({0x04})
                               .Text("hidden")({0x03});
    const Bytes packed = MsgPackSerializer::Pack(sample);
    EXPECT_EQ(packed, expected) << Hex(packed);
}

TEST(MsgPackSerializerTest, WritingFollowsEachMappingRule) {
    // Tokyo is nine hours ahead of UTC, so 09:01 local is 00:01 UTC, which packs as 60 or 0x3c.
    // Without a fixed zone the local case would depend on the machine.
    TestSupport::ScopedTimeZone zone("Asia/Tokyo");
    // Two rows need some arithmetic. One minute before 1970 is -60, below the -32 limit of the
    // one-byte form, hence 0xd0 0xc4. The zero date packs as -62135596800, the seconds from year 1
    // to 1970, with no nine hours taken off although the zone is east of UTC.
    struct Case {
        const char* rule;
        Bytes packed;
        Bytes expected;
    } cases[] = {
        {"enumeration as its integer", MsgPackSerializer::Pack(Fixture::Color::Blue), {0x07}},
        {"date as Unix seconds",
         MsgPackSerializer::Pack(DateTime(1970, 1, 1, 0, 0, 30, DateTimeKind::Utc)),
         {0x1e}},
        {"local date converted to UTC first",
         MsgPackSerializer::Pack(DateTime(1970, 1, 1, 9, 1, 0, DateTimeKind::Local)),
         {0x3c}},
        {"fraction of a second dropped",
         MsgPackSerializer::Pack(DateTime(1970, 1, 1, 0, 0, 30, 999, DateTimeKind::Utc)),
         {0x1e}},
        {"date before 1970 is negative",
         MsgPackSerializer::Pack(DateTime(1969, 12, 31, 23, 59, 0, DateTimeKind::Utc)),
         {0xd0, 0xc4}},
        {"the zero date, east of UTC",
         MsgPackSerializer::Pack(DateTime()),
         {0xd3, 0xff, 0xff, 0xff, 0xf1, 0x88, 0x6e, 0x09, 0x00}},
        {"missing value as nil", MsgPackSerializer::Pack(std::optional<std::int32_t>()), {0xc0}},
        {"empty text is not nil", MsgPackSerializer::Pack(std::optional<std::string>("")), {0xa0}},
        {"null interface as nil", MsgPackSerializer::Pack(std::shared_ptr<Fixture::IShape>()), {0xc0}},
        {"single float keeps its form", MsgPackSerializer::Pack(2.0f), {0xca, 0x40, 0x00, 0x00, 0x00}},
        {"unsigned 32-bit compact", MsgPackSerializer::Pack(std::uint32_t{200}), {0xcc, 0xc8}},
        {"list as array", MsgPackSerializer::Pack(std::vector<bool>{true, false}), {0x92, 0xc3, 0xc2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.packed, c.expected) << c.rule << ": " << Hex(c.packed);
    }
    // 40 is past the 31-byte limit of the one-byte text header, so the length goes into the 16-bit
    // form: 0xda, then 0x0028.
    const Bytes forty = MsgPackSerializer::Pack(std::string(40, 'a'));
    EXPECT_EQ(Bytes(forty.begin(), forty.begin() + 3), (Bytes{0xda, 0x00, 0x28})) << "a 40-byte text";
}

TEST(MsgPackSerializerTest, ReadingAcceptsTheFormsTheMappingAllows) {
    TestSupport::ScopedTimeZone zone("Asia/Tokyo");
    EXPECT_EQ(readV<Fixture::Color>(mapWithV({0xa5, 'G', 'r', 'e', 'e', 'n'})), Fixture::Color::Green);
    EXPECT_EQ(readV<std::string>(mapWithV({0xd9, 0x02, 'o', 'k'})), "ok")
        << "0xd9 is read though never written";
    EXPECT_EQ(readV<std::string>(mapWithV({0xda, 0x00, 0x02, 'o', 'k'})), "ok");
    EXPECT_EQ(readV<std::int32_t>(mapWithV({0xd0, 0x85})), -123);
    EXPECT_EQ(readV<std::uint32_t>(mapWithV({0xce, 0xff, 0xff, 0xff, 0xff})), 4294967295u);
    EXPECT_EQ(readV<std::int64_t>(mapWithV({0xd3, 0x80, 0, 0, 0, 0, 0, 0, 0})), INT64_MIN);
    EXPECT_DOUBLE_EQ(readV<double>(mapWithV({0x03})), 3.0) << "an integer for a floating-point field";
    // The bytes are the double 1.5, narrowed to the field's float.
    EXPECT_FLOAT_EQ(readV<float>(mapWithV({0xcb, 0x3f, 0xf8, 0, 0, 0, 0, 0, 0})), 1.5f);
    EXPECT_EQ(readV<std::optional<std::string>>(mapWithV({0xc0})), std::nullopt);

    // Aggregate initialization keeps the arrays behind these initializer lists alive as long as
    // `dates`. A DateCase built inside a function and returned would be left pointing at dead
    // storage.
    struct DateCase {
        std::initializer_list<std::uint8_t> value;
        std::int64_t seconds;
    } dates[] = {
        {{0x1e}, 30},
        {{0xcc, 0xff}, 255},
        {{0xcd, 0x01, 0x00}, 256},
        {{0xce, 0xff, 0xff, 0xff, 0xff}, 4294967295LL},
    };
    for (const DateCase& c : dates) {
        const DateTime date = readV<DateTime>(mapWithV(c.value));
        EXPECT_EQ(date.Kind(), DateTimeKind::Local);
        // Comparing UTC ticks checks the instant apart from the zone it is shown in: 256 seconds
        // must land 256 * TicksPerSecond after the epoch.
        EXPECT_EQ(date.ToUniversalTime().Ticks(),
                  DateTime::UnixEpochTicks + c.seconds * Solvane::TimeSpan::TicksPerSecond);
    }
    EXPECT_EQ(readV<DateTime>(mapWithV({0x00})).Hour(), 9) << "turned into device-local time";
    EXPECT_EQ(readV<DateTime>(mapWithV({0xc0})), DateTime()) << "nil leaves the date at its zero";
}

TEST(MsgPackSerializerTest, ReadingRejectsEveryOtherForm) {
    // Each read sits in a lambda so that its throw happens inside EXPECT_THROW and the loop can go
    // on to report the other cases by name.
    struct Case {
        const char* what;
        std::function<void()> read;
    } cases[] = {
        {"enumeration as integer", [] { readV<Fixture::Color>(mapWithV({0x01})); }},
        {"enumeration name in other case",
         [] {
             readV<Fixture::Color>(mapWithV({0xa3, 'r', 'e', 'd'}));
         }},
        {"enumeration name unknown",
         [] {
             readV<Fixture::Color>(mapWithV({0xa3, 'T', 'e', 'a'}));
         }},
        {"negative date", [] { readV<DateTime>(mapWithV({0xff})); }},
        {"date beyond 32 bits",
         [] {
             // The 64-bit value is 2^32, one more than the largest date accepted in the test
             // above.
             readV<DateTime>(mapWithV({0xcf, 0, 0, 0, 1, 0, 0, 0, 0}));
         }},
        {"date as float",
         [] {
             readV<DateTime>(mapWithV({0xca, 0x3f, 0x80, 0, 0}));
         }},
        {"date as text",
         [] {
             readV<DateTime>(mapWithV({0xa1, '1'}));
         }},
        {"boolean as integer", [] { readV<bool>(mapWithV({0x01})); }},
        {"integer as text",
         [] {
             readV<std::int32_t>(mapWithV({0xa1, '1'}));
         }},
        {"integer as float",
         [] {
             // 0x3f800000 is 1.0: even a whole-numbered float is refused for an integer field,
             // while an integer is accepted for a floating-point one.
             readV<std::int32_t>(mapWithV({0xca, 0x3f, 0x80, 0, 0}));
         }},
        {"int32 overflow",
         [] {
             // 0x80000000 is 2147483648, one above the int32 maximum.
             readV<std::int32_t>(mapWithV({0xce, 0x80, 0, 0, 0}));
         }},
        {"negative into unsigned", [] { readV<std::uint32_t>(mapWithV({0xff})); }},
        {"uint8 overflow",
         [] {
             readV<std::uint8_t>(mapWithV({0xcd, 0x01, 0x00}));
         }},
        {"text as binary",
         [] {
             readV<std::string>(mapWithV({0xc4, 0x01, 'a'}));
         }},
        {"list as map", [] { readV<std::vector<std::int32_t>>(mapWithV({0x80})); }},
        {"record as array", [] { readV<Fixture::Inner>(mapWithV({0x90})); }},
        {"top level not a map", [] { MsgPackSerializer::Unpack<Fixture::Inner>(Bytes{0x90}); }},
        {"top level nil", [] { MsgPackSerializer::Unpack<Fixture::Inner>(Bytes{0xc0}); }},
        {"truncated",
         [] {
             // The key announces five bytes but only two follow.
             MsgPackSerializer::Unpack<Fixture::Inner>(Bytes{0x81, 0xa5, 'c', 'o'});
         }},
        {"empty input", [] { MsgPackSerializer::Unpack<Fixture::Inner>(Bytes{}); }},
        {"reserved byte", [] { MsgPackSerializer::Unpack<Fixture::Inner>(Bytes{0xc1}); }},
        {"array claiming 2^32-1 elements",
         [] {
             // Eight bytes of input claim over four billion elements under a key that Inner lacks,
             // so the skipping of unknown values must notice that the input ends and throw.
             MsgPackSerializer::Unpack<Fixture::Inner>(Bytes{0x81, 0xa1, 'x', 0xdd, 0xff, 0xff, 0xff, 0xff});
         }},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(c.read(), MsgPackFormatError) << c.what;
    }
}

TEST(MsgPackSerializerTest, MissingKeysStayZeroAndUnknownKeysAreSkipped) {
    // {"label": "x", "extra": {"deep": [1, {"k": nil}]}, 7: true} into Inner, whose initialisers say 5
    // and "initial".
    const Bytes bytes = PackedBytes{0x83}
                            .Text("label")
                            .Text("x")
                            .Text("extra")({0x81})
                            .Text("deep")({0x92, 0x01, 0x81})
                            .Text("k")({0xc0})({0x07, 0xc3});
    // The unknown value is a map holding an array holding a map, so skipping must consume the
    // whole tree; stopping early would take one of its inner bytes for the next key.
    const Fixture::Inner inner = MsgPackSerializer::Unpack<Fixture::Inner>(bytes);
    EXPECT_EQ(inner.count, 0);
    EXPECT_EQ(inner.label, "x");

    const Fixture::Inner empty = MsgPackSerializer::Unpack<Fixture::Inner>(Bytes{0x80});
    EXPECT_EQ(empty.count, 0);
    EXPECT_EQ(empty.label, "");

    // Nil for a nested record leaves it at zero as well.
    const auto holder = MsgPackSerializer::Unpack<Holder<Fixture::Inner>>(mapWithV({0xc0}));
    EXPECT_EQ(holder.v.count, 0);
    EXPECT_EQ(holder.v.label, "");
}

// Readers may look for the next key where the last one matched; keys in any order must land all the same.
TEST(MsgPackSerializerTest, KeysInAnyOrderRepeatedOrUnknownLandInTheirFields) {
    struct Case {
        const char* what;
        PackedBytes bytes;
        std::int32_t id;
        std::string name;
        std::int32_t hidden;
    };
    // The three values after the bytes are the expected id, name and hidden; an absent key expects
    // zero or empty text. In the last case `nam` is a prefix of `name` and `idx` starts with `id`,
    // so keys must match in full, and an unknown key must not upset the search for those after it.
    const std::vector<Case> cases = {
        {"in order", PackedBytes{0x83}.Text("id")({0x01}).Text("name")({0xa1, 'a'}).Text("hidden")({0x02}), 1,
         "a", 2},
        {"reversed", PackedBytes{0x83}.Text("hidden")({0x02}).Text("name")({0xa1, 'a'}).Text("id")({0x01}), 1,
         "a", 2},
        {"the last field, then the first", PackedBytes{0x82}.Text("hidden")({0x03}).Text("id")({0x04}), 4, "",
         3},
        {"a repeated key: the later wins",
         PackedBytes{0x84}
             .Text("name")({0xa1, 'x'})
             .Text("id")({0x05})
             .Text("name")({0xa1, 'y'})
             .Text("id")({0x06}),
         6, "y", 0},
        {"unknown and non-text keys between",
         PackedBytes{0x85}({0x07, 0x01})
             .Text("name")({0xa1, 'n'})
             .Text("nam")({0x01})
             .Text("idx")({0x02})
             .Text("id")({0x09}),
         9, "n", 0},
    };
    for (const Case& c : cases) {
        const auto read = MsgPackSerializer::Unpack<Fixture::Sample>(c.bytes);
        EXPECT_EQ(read.id, c.id) << c.what;
        EXPECT_EQ(read.name, c.name) << c.what;
        EXPECT_EQ(read.Hidden(), c.hidden) << c.what;
    }
}

TEST(MsgPackSerializerTest, InterfaceFieldsOnlyTakeListedTypes) {
    auto circle = std::make_shared<Fixture::Circle>();
    circle->radius = 0.5f;
    const Bytes packed = MsgPackSerializer::Pack(Holder<std::shared_ptr<Fixture::IShape>>{circle});
    // mapWithV supplies only the array header here; the chained calls append the two elements, the
    // listed name and the field map.
    const Bytes expected =
        mapWithV({0x92}).Text("Fixture.Circle")({0x81}).Text("radius")({0xca, 0x3f, 0x00, 0x00, 0x00});
    EXPECT_EQ(packed, expected) << Hex(packed);

    auto read = readV<std::shared_ptr<Fixture::IShape>>(packed);
    auto* asCircle = dynamic_cast<Fixture::Circle*>(read.get());
    ASSERT_NE(asCircle, nullptr);
    EXPECT_FLOAT_EQ(asCircle->radius, 0.5f);

    const Bytes square = mapWithV({0x92}).Text("Fixture.Square")({0x81}).Text("side")({0x09});
    auto readSquare = readV<std::shared_ptr<Fixture::IShape>>(square);
    auto* asSquare = dynamic_cast<Fixture::Square*>(readSquare.get());
    ASSERT_NE(asSquare, nullptr);
    EXPECT_EQ(asSquare->side, 9);
    EXPECT_EQ(readV<std::shared_ptr<Fixture::IShape>>(mapWithV({0xc0})), nullptr);

    // Bad shapes, in turn: a name outside the list, a map where the array belongs, and an array of
    // one element. The last check covers the writing side, where the object's real type is not
    // listed.
    const Bytes unlisted = mapWithV({0x92}).Text("Fixture.Unlisted")({0x80});
    EXPECT_THROW(readV<std::shared_ptr<Fixture::IShape>>(unlisted), MsgPackFormatError);
    EXPECT_THROW(readV<std::shared_ptr<Fixture::IShape>>(mapWithV({0x81, 0xa1, 'x', 0x01})),
                 MsgPackFormatError);
    EXPECT_THROW(readV<std::shared_ptr<Fixture::IShape>>(mapWithV({0x91, 0xa1, 'x'})), MsgPackFormatError);
    EXPECT_THROW(MsgPackSerializer::Pack(
                     Holder<std::shared_ptr<Fixture::IShape>>{std::make_shared<Fixture::Unlisted>()}),
                 MsgPackFormatError);
}

TEST(MsgPackSerializerTest, ErrorsNameThePathToTheBadField) {
    // The array holds 1 and then the text "x", so the bad element has zero-based index 1 and the
    // path ends in values[1].
    const Bytes bytes = PackedBytes{0x81}.Text("values")({0x92, 0x01, 0xa1, 'x'});
    try {
        MsgPackSerializer::Unpack<Fixture::Sample>(bytes);
        FAIL() << "expected a format error";
    } catch (const MsgPackFormatError& error) {
        EXPECT_NE(std::string(error.what()).find("Sample.values[1]: expected an integer, got text"),
                  std::string::npos)
            << error.what();
    }
}

TEST(MsgPackSerializerTest, EveryScalarSurvivesItsOwnRoundTrip) {
    TestSupport::ScopedTimeZone zone("Asia/Tokyo");
    Fixture::Scalars value;
    value.b = true;
    value.i8 = -100;
    value.u8 = 250;
    value.i32 = -70000;
    value.u32 = 4000000000u;
    value.i64 = -5000000000LL;
    value.f = 0.1f;
    value.d = 0.1;
    value.s = std::string(70000, 'z');
    value.color = Fixture::Color::Green;
    // Whole seconds only, as Pack drops any fraction, and Local because that is the kind the
    // reader returns.
    value.date = DateTime(2024, 2, 29, 23, 59, 58, DateTimeKind::Local);
    const Bytes packed = MsgPackSerializer::Pack(value);
    // An enumeration goes out as a number and is read back by name only, so swap it for its name first.
    Bytes named = packed;
    // The key is part of the search because a lone 0x01 could turn up elsewhere in the bytes.
    const Bytes colorKeyThenOne = PackedBytes{}.Text("color")({0x01});
    auto at = std::search(named.begin(), named.end(), colorKeyThenOne.begin(), colorKeyThenOne.end());
    ASSERT_NE(at, named.end());
    // Six bytes of key, the 0xa5 header and five letters, lie before the value. erase returns the
    // position after the removed byte, which is where the name goes in; the old iterator is no
    // longer valid.
    at = named.erase(at + 6);
    const Bytes green = PackedBytes{}.Text("Green");
    named.insert(at, green.begin(), green.end());

    const auto read = MsgPackSerializer::Unpack<Fixture::Scalars>(named);
    EXPECT_EQ(read.b, value.b);
    EXPECT_EQ(read.i8, value.i8);
    EXPECT_EQ(read.u8, value.u8);
    EXPECT_EQ(read.i32, value.i32);
    EXPECT_EQ(read.u32, value.u32);
    EXPECT_EQ(read.i64, value.i64);
    EXPECT_EQ(read.f, value.f);
    EXPECT_EQ(read.d, value.d);
    EXPECT_EQ(read.s, value.s);
    EXPECT_EQ(read.color, value.color);
    EXPECT_EQ(read.date, value.date);
}

}  // namespace
