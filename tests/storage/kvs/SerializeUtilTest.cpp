/*
 * Writes records as Base64 text with SerializeObject, reads them back with DeserializeObject, and
 * checks either the values or the exception that refuses the text. Refusals come in three kinds:
 * std::invalid_argument for text that is not Base64, std::bad_cast for an object of a class with
 * another key, and MsgPackFormatError for damaged content or another field layout. Classes that
 * share a stored key but sit in separate namespaces stand for one class at different times, which
 * separates the layout check from the class check.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/data/Base64.h"
#include "foundation/records/MsgPackFormatError.h"
#include "foundation/records/Record.h"
#include "foundation/records/StoredValueBase.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/TimeSpan.h"
#include "storage/kvs/SerializeUtil.h"
#include "storage/kvs/StoredKey.h"

namespace SerializeUtilTests {
namespace {

using Brevant::Core::Manager::SerializeUtil;
using Solvane::DateTime;
using Solvane::Http::MsgPackFormatError;
using StoredValueBase = Brevant::Common::Utility::StoredValueBase;

// Skill lies away from the zero default, so a Kind lost on the way would come back as None and
// fail the comparison.
enum class Mode : std::int32_t { None = 0, Skill = 2 };

// A nested record without a stored key of its own: it is written as part of Everything, inside
// Slots and Maybe. The defaulted comparison lets the test compare whole vectors and optionals of
// it.
struct Slot {
    std::int32_t id = 0;
    std::string label;
    SOLVANE_RECORD(Slot, id, label)
    friend bool operator==(const Slot&, const Slot&) = default;
};

class Everything : public StoredValueBase {
public:
    std::int32_t Negative = 0;
    std::uint32_t Unsigned = 0;
    std::int64_t Wide = 0;
    bool Flag = false;
    Mode Kind = Mode::None;
    float Single = 0;
    double Double = 0;
    std::string Text;
    DateTime At;
    Solvane::TimeSpan Span;
    std::vector<bool> Flags;
    std::list<std::int32_t> Queue;
    std::vector<Slot> Slots;
    std::optional<Slot> Maybe;
    // Left unset by the round trip, so an empty optional is covered next to the filled Maybe.
    std::optional<std::int32_t> Nothing;

    void SetSecret(std::int32_t value) { secret_ = value; }
    std::int32_t Secret() const { return secret_; }

    // The list takes in the private secret_, which is how it gets stored with the public fields.
    // The order of the names is part of the layout, as the Pair classes below show.
    SOLVANE_RECORD(Everything, Negative, Unsigned, Wide, Flag, Kind, Single, Double, Text, At, Span, Flags,
                   Queue, Slots, Maybe, Nothing, secret_)
    SOLVANE_STORED_KEY(Everything, "Tests.SerializeUtilTests.Everything")

private:
    std::int32_t secret_ = 0;
};

// The same key in other layouts, as another version of the program would write it.
namespace renamed {
class Everything : public StoredValueBase {
public:
    std::int32_t Count = 0;
    SOLVANE_RECORD(Everything, Count)
    SOLVANE_STORED_KEY(Everything, "Tests.SerializeUtilTests.Everything")
};
}  // namespace renamed
namespace first {
class Pair : public StoredValueBase {
public:
    std::int32_t A = 0;
    std::int32_t B = 0;
    SOLVANE_RECORD(Pair, A, B)
    SOLVANE_STORED_KEY(Pair, "Tests.SerializeUtilTests.Pair")
};
}  // namespace first
namespace reordered {
// Same members and types as first::Pair; the record list alone is turned round to B, A. Without a
// layout check the two int32 values would decode without error and come back swapped.
class Pair : public StoredValueBase {
public:
    std::int32_t A = 0;
    std::int32_t B = 0;
    SOLVANE_RECORD(Pair, B, A)
    SOLVANE_STORED_KEY(Pair, "Tests.SerializeUtilTests.Pair")
};
}  // namespace reordered
namespace retyped {
// B is widened to 64 bits. The stored 2 fits both widths, so the value itself cannot give the
// change away; the layout has to.
class Pair : public StoredValueBase {
public:
    std::int32_t A = 0;
    std::int64_t B = 0;
    SOLVANE_RECORD(Pair, A, B)
    SOLVANE_STORED_KEY(Pair, "Tests.SerializeUtilTests.Pair")
};
}  // namespace retyped

class Other : public StoredValueBase {
public:
    std::int32_t Count = 0;
    SOLVANE_RECORD(Other, Count)
    SOLVANE_STORED_KEY(Other, "Tests.SerializeUtilTests.Other")
};

TEST(SerializeUtilTest, EveryFieldReadsBackAsItWasPrivateOnesIncluded) {
    Everything value;
    // The numbers sit where a narrower or wrongly signed encoding would show: -70000 does not fit
    // 16 bits, and the next two are the ends of their types.
    value.Negative = -70000;
    value.Unsigned = std::numeric_limits<std::uint32_t>::max();
    value.Wide = std::numeric_limits<std::int64_t>::min();
    value.Flag = true;
    value.Kind = Mode::Skill;
    value.Single = 0.1f;
    value.Double = 0.1;
    value.Text = "日本語 and \"quotes\"";
    value.At = DateTime(2018, 10, 31, 14, 59, 59, 123, Solvane::DateTimeKind::Utc).AddTicks(4567);
    value.Span = Solvane::TimeSpan(-42);
    value.Flags = {true, false, true};
    value.Queue = {3, 1, 2};
    value.Slots = {{1, "one"}, {2, ""}};
    value.Maybe = Slot{9, "nine"};
    value.SetSecret(77);

    const Everything read =
        SerializeUtil::DeserializeObject<Everything>(SerializeUtil::SerializeObject(value));
    EXPECT_EQ(read.Negative, value.Negative);
    EXPECT_EQ(read.Unsigned, value.Unsigned);
    EXPECT_EQ(read.Wide, value.Wide);
    EXPECT_EQ(read.Flag, true);
    EXPECT_EQ(read.Kind, Mode::Skill);
    // Exact equality is meant here. 0.1 has no finite binary form and 0.1f differs from the double
    // 0.1, so a Double narrowed to float on the way would fail the next check.
    EXPECT_EQ(read.Single, 0.1f);
    EXPECT_EQ(read.Double, 0.1);
    EXPECT_EQ(read.Text, value.Text);
    EXPECT_EQ(read.At.Ticks(), value.At.Ticks());
    // Checked apart from the ticks, because equal ticks do not show whether the kind survived.
    EXPECT_EQ(read.At.Kind(), Solvane::DateTimeKind::Utc);
    EXPECT_EQ(read.Span.Ticks(), -42);
    EXPECT_EQ(read.Flags, value.Flags);
    EXPECT_EQ(read.Queue, value.Queue);
    EXPECT_EQ(read.Slots, value.Slots);
    EXPECT_EQ(read.Maybe, value.Maybe);
    EXPECT_EQ(read.Nothing, std::nullopt);
    EXPECT_EQ(read.Secret(), 77);

    // A default object covers the lowest date, zero ticks, and a kind other than Utc.
    const DateTime smallest =
        SerializeUtil::DeserializeObject<Everything>(SerializeUtil::SerializeObject(Everything())).At;
    EXPECT_EQ(smallest.Ticks(), 0);
    EXPECT_EQ(smallest.Kind(), Solvane::DateTimeKind::Unspecified);
}

TEST(SerializeUtilTest, AnotherLayoutOfTheClassIsUnreadableNeverZeros) {
    first::Pair pair;
    pair.A = 1;
    pair.B = 2;
    const std::string text = SerializeUtil::SerializeObject(pair);
    // The control case: the class that wrote the text can read it, so the refusals that follow
    // come from the layout and not from a bad text.
    EXPECT_EQ(SerializeUtil::DeserializeObject<first::Pair>(text).B, 2);
    EXPECT_THROW(SerializeUtil::DeserializeObject<reordered::Pair>(text), MsgPackFormatError)
        << "fields reordered";
    EXPECT_THROW(SerializeUtil::DeserializeObject<retyped::Pair>(text), MsgPackFormatError)
        << "a field retyped";
    EXPECT_THROW(
        SerializeUtil::DeserializeObject<renamed::Everything>(SerializeUtil::SerializeObject(Everything())),
        MsgPackFormatError)
        << "fields renamed, added and removed";
    EXPECT_NE(SerializeUtil::Layout<first::Pair>(), SerializeUtil::Layout<reordered::Pair>());
}

TEST(SerializeUtilTest, TextThatIsNotAStoredObjectOfTheClassIsRefused) {
    Other other;
    EXPECT_THROW(SerializeUtil::DeserializeObject<Everything>(SerializeUtil::SerializeObject(other)),
                 std::bad_cast)
        << "another class's object";

    const std::string text = SerializeUtil::SerializeObject(Everything());
    // The bytes are cut after decoding and then encoded again, so the Base64 stays valid and the
    // refusal has to come from the shortened content.
    std::vector<std::uint8_t> bytes = Solvane::Base64::Decode(text);
    bytes.resize(bytes.size() - 3);
    EXPECT_THROW(SerializeUtil::DeserializeObject<Everything>(Solvane::Base64::Encode(bytes)),
                 MsgPackFormatError)
        << "cut short";
    EXPECT_THROW(SerializeUtil::DeserializeObject<Everything>("not base64!"), std::invalid_argument);
    // Here the Base64 is valid and the array complete; it is refused because it holds plain
    // numbers where a stored object is expected.
    EXPECT_THROW(SerializeUtil::DeserializeObject<Everything>(
                     Solvane::Base64::Encode(std::vector<std::uint8_t>{0x93, 1, 2, 3})),
                 MsgPackFormatError)
        << "an array of three that names no class";
}

}  // namespace
}  // namespace SerializeUtilTests
