/*
 * Exercises the small helpers for callbacks, sequences, maps, enumerations, numbers and text,
 * mostly at their edges: unset callbacks, null collections, missing keys and extreme integers. The
 * plain tests call the helpers directly and compare results. The collection tests at the end need
 * a running scene, because they destroy components: they keep Engine::Ref handles beside the
 * collections, run a frame, and count which handles still point at something.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "foundation/FoundationFixture.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/extensions/ArrayExtensions.h"
#include "foundation/extensions/CollectionExtension.h"
#include "foundation/extensions/CollectionUtil.h"
#include "foundation/extensions/DictionaryExtension.h"
#include "foundation/extensions/EnumExtension.h"
#include "foundation/extensions/FuncExtension.h"
#include "foundation/extensions/IntExtension.h"
#include "foundation/extensions/LongExtension.h"
#include "foundation/extensions/VersionExtension.h"
#include "foundation/text/StringExtension.h"

enum class Fruit { Apple = 0, Pear = 1, Plum = 2 };
// The names are listed in another order than the enumerators. A lookup that used the position in
// this list would turn "Plum" into 0, which is Apple, instead of 2.
SOLVANE_ENUM_NAMES(Fruit, Plum, Apple, Pear);

namespace {

using namespace Brevant::Extensions;

TEST(ExtensionsTest, SafeCallPassesArgumentsAndSkipsUnsetCallbacks) {
    std::function<void(int, std::string, double, bool)> unset;
    // Calling an empty std::function throws std::bad_function_call, so the helper has to test it
    // first. Getting past this line without an exception is the whole check.
    ActionExtension::SafeCall(unset, 1, "a", 2.0, true);

    std::string seen;
    std::function<void(int, const std::string&, int64_t, bool)> set = [&](int a, const std::string& b,
                                                                          int64_t c, bool d) {
        seen = std::to_string(a) + b + std::to_string(c) + (d ? "t" : "f");
    };
    // The literal "b" is converted to the callback's std::string parameter, so argument types need
    // to be convertible to the callback's types, not equal to them.
    ActionExtension::SafeCall(set, 1, "b", int64_t{3}, false);
    EXPECT_EQ(seen, "1b3f");

    std::function<void()> throwing = [] { throw std::runtime_error("reaches the caller"); };
    EXPECT_THROW(ActionExtension::SafeCall(throwing), std::runtime_error);

    // With nothing to call, the result is the default value of the return type: false for bool, an
    // empty pointer for shared_ptr.
    EXPECT_FALSE(FuncExtension::SafeCall(std::function<bool()>()));
    EXPECT_EQ(FuncExtension::SafeCall(std::function<std::shared_ptr<int>()>()), nullptr);
    EXPECT_EQ(FuncExtension::SafeCall(std::function<int()>([] { return 4; })), 4);
}

TEST(ExtensionsTest, SequenceWalksTolerateMissingSequencesAndActions) {
    std::vector<int> values{4, 7, 9};
    std::vector<int>* missing = nullptr;
    std::shared_ptr<std::vector<int>> shared;
    std::vector<int> seen;
    CollectionExtension::ForEach(missing, [&](int v) { seen.push_back(v); });
    CollectionExtension::ForEach(shared, [&](int v) { seen.push_back(v); });
    // Here the sequence has elements and the action is missing; invoking the empty function for
    // the first element, 4, would throw.
    CollectionExtension::ForEach(values, std::function<void(int)>());
    EXPECT_TRUE(seen.empty());
    CollectionExtension::ForEach(values, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, values);

    seen.clear();
    // The return type of the action selects the behaviour: the void action above visits all three
    // values, while this one visits 7, returns true there and never reaches 9.
    CollectionExtension::ForEach(values, [&](int v) {
        seen.push_back(v);
        return v == 7;
    });
    EXPECT_EQ(seen, (std::vector<int>{4, 7})) << "a flag-returning action stops after the first true";

    EXPECT_EQ(CollectionExtension::FindIndex(values, [](int v) { return v == 7; }), 1);
    EXPECT_EQ(CollectionExtension::FindIndex(std::vector<int>{}, [](int) { return true; }), -1);
    EXPECT_EQ(CollectionExtension::Find(values, [](int v) { return v > 5; }), 7);
    // No match gives a default element, here 0, which looks the same as having found a 0.
    // FindIndex tells the two apart, since it answers -1.
    EXPECT_EQ(CollectionExtension::Find(values, [](int v) { return v > 50; }), 0);
    EXPECT_EQ(CollectionExtension::CountIf(values, [](int v) { return v % 2 == 1; }), 2);

    std::optional<std::vector<int>> none;
    // The same question is answered for a null pointer, an empty optional and a plain vector, so
    // callers need not unwrap the sequence first.
    EXPECT_TRUE(CollectionExtension::IsNullOrEmpty(missing));
    EXPECT_TRUE(CollectionExtension::IsNullOrEmpty(none));
    EXPECT_TRUE(CollectionExtension::IsNullOrEmpty(std::vector<int>{}));
    EXPECT_FALSE(CollectionExtension::IsNullOrEmpty(values));
}

TEST(ExtensionsTest, MapHelpersNeverThrowForAMissingKey) {
    std::map<int, std::string> map{{1, "one"}};
    EXPECT_EQ(DictionaryExtension::SafeGet(map, 1), "one");
    EXPECT_EQ(DictionaryExtension::SafeGet(map, 2), "");
    // SafeSet changes an existing entry and reports whether there was one; ForceSet below is the
    // call that also inserts.
    EXPECT_FALSE(DictionaryExtension::SafeSet(map, 2, "two"));
    // count is used because map[2] would insert the key itself. It also shows that the SafeGet of
    // key 2 above added no entry.
    EXPECT_EQ(map.count(2), 0u);
    EXPECT_TRUE(DictionaryExtension::SafeSet(map, 1, "uno"));
    EXPECT_EQ(map[1], "uno");
    DictionaryExtension::ForceSet(map, 2, "two");
    EXPECT_EQ(map[2], "two");

    std::vector<int> keys;
    // The action receives the key alone, in the ascending order of std::map, so the values must be
    // looked up if needed.
    DictionaryExtension::ForEach(map, [&](int key) { keys.push_back(key); });
    EXPECT_EQ(keys, (std::vector<int>{1, 2}));
}

TEST(ExtensionsTest, ChainCountText) {
    EXPECT_EQ(DictionaryExtension::ToChainCountJSON(std::map<int, int>{}, "chains", "chain", "count"), "[]");
    EXPECT_EQ(DictionaryExtension::ToChainCountJSON(std::map<int, int>{{3, 5}}, "chains", "chain", "count"),
              "[[\"chain\":3, \"count\":5]]");
    // Both fields of an entry are joined by a comma and a space, while entries are joined by a
    // bare comma; code that compares or parses this text depends on that spacing.
    EXPECT_EQ(DictionaryExtension::ToChainCountJSON(std::map<int, int>{{3, 5}, {4, 1}}, "x", "k", "v"),
              "[[\"k\":3, \"v\":5],[\"k\":4, \"v\":1]]");
}

TEST(ExtensionsTest, SortByTwoKeys) {
    std::vector<std::pair<int, int>> rows{{2, 1}, {1, 9}, {2, 0}, {1, 3}};
    // The second key decides only between rows whose first key is equal: {1, 9} and {1, 3} swap
    // places, and both stay ahead of {2, 0} although 9 is greater than 0.
    ArrayExtensions::Sort(
        rows, [](const auto& r) { return r.first; }, [](const auto& r) { return r.second; });
    EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{1, 3}, {1, 9}, {2, 0}, {2, 1}}));
}

TEST(ExtensionsTest, SetFromStringTakesOnlyExactNames) {
    Fruit fruit = Fruit::Apple;
    // Matching is case-sensitive, and a name that is not found raises no error: the variable still
    // holds Apple afterwards.
    EnumExtension::SetFromString(fruit, "pear");
    EXPECT_EQ(fruit, Fruit::Apple);
    EnumExtension::SetFromString(fruit, "Grape");
    EXPECT_EQ(fruit, Fruit::Apple);
    EnumExtension::SetFromString(fruit, "Plum");
    EXPECT_EQ(fruit, Fruit::Plum);
}

TEST(ExtensionsTest, TheMiddleAnchorsTakeTheMidlineAndAnythingElseUpperLeft) {
    using Engine::TextAlignment;
    // The conversion must be applied once only. MiddleCenter becomes MidlineCenter, but
    // MidlineCenter is not one of the nine anchors, so converting the result again would give
    // UpperLeft.
    const std::pair<TextAlignment, TextAlignment> cases[] = {
        {TextAlignment::UpperLeft, TextAlignment::UpperLeft},
        {TextAlignment::UpperCenter, TextAlignment::UpperCenter},
        {TextAlignment::UpperRight, TextAlignment::UpperRight},
        {TextAlignment::MiddleLeft, TextAlignment::MidlineLeft},
        {TextAlignment::MiddleCenter, TextAlignment::MidlineCenter},
        {TextAlignment::MiddleRight, TextAlignment::MidlineRight},
        {TextAlignment::LowerLeft, TextAlignment::LowerLeft},
        {TextAlignment::LowerCenter, TextAlignment::LowerCenter},
        {TextAlignment::LowerRight, TextAlignment::LowerRight},
        {TextAlignment::MidlineCenter, TextAlignment::UpperLeft},
        {static_cast<TextAlignment>(42), TextAlignment::UpperLeft},
    };
    for (const auto& [anchor, alignment] : cases) {
        EXPECT_EQ(EnumExtension::ToTMPAlignmentOption(anchor), alignment) << static_cast<int>(anchor);
    }
}

TEST(ExtensionsTest, NumberTexts) {
    struct Case {
        int64_t n;
        std::string signedText;
        std::string grouped;
        int digits;
    };
    // Zero gets no plus sign. GetDigit gives 1 for the negative numbers here, -1234 included, so
    // it cannot be used to measure the length of a signed text. INT_MIN is listed because its
    // positive counterpart does not fit in 32 bits, so it cannot be formatted by negating it as an
    // int32_t.
    const std::vector<Case> cases{
        {0, "0", "0", 1},
        {9, "+9", "9", 1},
        {-5, "-5", "-5", 1},
        {10, "+10", "10", 2},
        {1234, "+1,234", "1,234", 4},
        {-1234, "-1,234", "-1,234", 1},
        {9999, "+9,999", "9,999", 4},
        {10000, "+10,000", "10,000", 5},
        {1234567, "+1,234,567", "1,234,567", 7},
        {INT_MIN, "-2,147,483,648", "-2,147,483,648", 1},
    };
    for (const Case& c : cases) {
        int32_t n = static_cast<int32_t>(c.n);
        EXPECT_EQ(IntExtension::ToSignedString(n), c.signedText) << c.n;
        EXPECT_EQ(IntExtension::ToCammaSeparated(n), c.grouped) << c.n;
        EXPECT_EQ(IntExtension::GetDigit(n), c.digits) << c.n;
    }
    EXPECT_EQ(LongExtension::ToCammaSeparated(INT64_MIN), "-9,223,372,036,854,775,808");
    // The unsigned type has to survive up to the formatting: converted to int64_t, this value
    // would be -1.
    EXPECT_EQ(LongExtension::ToCammaSeparated(UINT64_MAX), "18,446,744,073,709,551,615");
    EXPECT_EQ(LongExtension::GetDigit(INT64_MAX), 19);
}

// Whole-number cuts: a float cut of 33.333 may land a thousandth low; a negative below the last digit
// keeps no sign.
TEST(ExtensionsTest, FixedDecimalsAreCutTowardZero) {
    struct Case {
        int32_t value, ratio;
        int digits;
        const char* text;
    };
    // Digits are dropped, not rounded: 999 / 1000 to two digits is 0.99, not 1.00. A ratio of 0
    // gives "0" instead of a division by zero, and a request for 12 digits is held to 9. INT32_MAX
    // scaled by 10^9 is about 2.1 x 10^18 and fits in 64 bits, whereas a tenth digit would pass
    // the signed limit of about 9.2 x 10^18.
    for (const Case& c : {Case{1500, 1000, 3, "1.500"}, Case{33333, 1000, 3, "33.333"}, Case{33333, 1000, 2, "33.33"},
                          Case{999, 1000, 2, "0.99"}, Case{100000, 1000, 2, "100.00"}, Case{-1500, 1000, 3, "-1.500"},
                          Case{-1, 1000, 2, "0.00"}, Case{7, 1, 0, "7"}, Case{INT32_MAX, 1, 9, "2147483647.000000000"},
                          Case{5, 0, 2, "0"}, Case{12, 10, 12, "1.200000000"}}) {
        EXPECT_EQ(IntExtension::ToFixedCutDown(c.value, c.ratio, c.digits), c.text)
            << c.value << " / " << c.ratio << " to " << c.digits;
    }
}

TEST(ExtensionsTest, TextHelpers) {
    EXPECT_EQ(StringExtension::ToNewLine(""), "");
    EXPECT_EQ(StringExtension::ToNewLine("no breaks"), "no breaks");
    // The input holds a backslash followed by the letter n, two characters, and each such pair
    // becomes one real line break.
    EXPECT_EQ(StringExtension::ToNewLine("one\\ntwo\\n"), "one\ntwo\n");

    // An underscore goes where a capital follows a small letter. In XMLReader the R follows a
    // capital, so nothing is split; aBcD splits before B and before D.
    const std::vector<std::pair<std::string, std::string>> snake{
        {"ToSnakeCase", "to_snake_case"}, {"XMLReader", "xmlreader"}, {"aBcD", "a_bc_d"}, {"", ""}};
    for (const auto& [in, out] : snake) {
        EXPECT_EQ(StringExtension::ToSnakeCase(in), out) << in;
    }

    using Pieces = std::vector<std::string>;
    // The last argument does not limit the pieces: 0 still gives three and 1 still gives two.
    // Empty pieces are kept, so n separators give n + 1 pieces, and an empty text gives one empty
    // piece.
    EXPECT_EQ(StringExtension::SplitToList("a,b,", ',', 4), (Pieces{"a", "b", ""}));
    EXPECT_EQ(StringExtension::SplitToList("a,,b", ',', 0), (Pieces{"a", "", "b"}));
    EXPECT_EQ(StringExtension::SplitToList("", ',', 1), (Pieces{""}));
    EXPECT_EQ(StringExtension::SplitToList(",", ',', 1), (Pieces{"", ""}));

    EXPECT_EQ(VersionExtension::ToResourceVersion(Solvane::Version(1, 2, 3, 4)), "v1.2.3.4");
    // Numbers that were not given are held as -1 and are written out here, unlike in
    // Version::ToString, which leaves them out.
    EXPECT_EQ(VersionExtension::ToResourceVersion(Solvane::Version(1, 2)), "v1.2.-1.-1");
}

class Piece : public Engine::Component {};

// Gives the destroy helpers a scene to work on. Whether a piece is gone is read through
// Engine::Ref, which turns false for a destroyed component; a raw pointer cannot tell.
class CollectionUtilTest : public FoundationTests::FoundationFixture {
protected:
    // Each piece sits on a scene object of its own, and all these objects share one name, so
    // pieces are told apart by pointer alone.
    std::vector<Piece*> makePieces(int count) {
        std::vector<Piece*> pieces;
        pieces.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            pieces.push_back(Engine::SceneObject::Create("piece")->AddComponent<Piece>());
        }
        return pieces;
    }
    static int alive(const std::vector<Engine::Ref<Piece>>& refs) {
        int count = 0;
        for (const auto& r : refs) {
            count += r ? 1 : 0;
        }
        return count;
    }
};

TEST_F(CollectionUtilTest, DestroyHelpersRemoveAndDestroyTheObjects) {
    std::vector<Piece*> pieces = makePieces(4);
    // The handles are taken before the first removal, so they go on watching all four pieces while
    // the vector shrinks.
    std::vector<Engine::Ref<Piece>> refs(pieces.begin(), pieces.end());

    CollectionUtil::DestroyOneAndRemove(pieces[0], pieces);
    EXPECT_EQ(pieces.size(), 3u);
    // The former first piece has left the vector, so pieces[0] is now a different one. The three
    // calls therefore hit three different pieces, and one of four is left alive. The two calls by
    // element also take their arguments in opposite order.
    CollectionUtil::DestroyAndRemove(pieces, pieces[0]);
    EXPECT_EQ(pieces.size(), 2u);
    CollectionUtil::DestroyAndRemoveAt(pieces, 1);
    EXPECT_EQ(pieces.size(), 1u);
    // The handles are counted after a frame has run, by which time the destroyed pieces read as
    // gone.
    Frames(1);
    EXPECT_EQ(alive(refs), 1);

    CollectionUtil::DestroyAllAndClear(pieces);
    EXPECT_TRUE(pieces.empty());
    Frames(1);
    EXPECT_EQ(alive(refs), 0);

    std::vector<Engine::Ref<Piece>> handles;
    for (Piece* p : makePieces(3)) {
        handles.emplace_back(p);
    }
    // DestroyAndClear empties the vector it is given, so a copy is needed to see what became of
    // the pieces.
    std::vector<Engine::Ref<Piece>> kept = handles;
    CollectionUtil::DestroyAndClear(handles);
    EXPECT_TRUE(handles.empty());
    Frames(1);
    EXPECT_EQ(alive(kept), 0);

    std::map<int, Piece*> byId{{1, makePieces(1)[0]}, {2, makePieces(1)[0]}};
    Engine::Ref<Piece> second = byId[2];
    CollectionUtil::DestroyAndRemoveAt(byId, 2);
    // Key 7 is not in the map: the call changes nothing, and the size stays at the 1 left by the
    // removal of key 2.
    CollectionUtil::DestroyAndRemoveAt(byId, 7);
    EXPECT_EQ(byId.size(), 1u);
    Frames(1);
    EXPECT_FALSE(second);
}

TEST_F(CollectionUtilTest, MissingEmptyAndOutOfRangeDoNothing) {
    std::vector<Piece*> pieces = makePieces(2);
    std::vector<Engine::Ref<Piece>> refs(pieces.begin(), pieces.end());
    std::vector<Piece*>* missing = nullptr;
    std::vector<Piece*> empty;
    // This piece is alive but in neither collection. The helpers destroy a piece only if they find
    // it in the collection given, so it must outlive both calls that name it.
    Piece* outsider = makePieces(1)[0];
    Engine::Ref<Piece> outsiderRef = outsider;

    CollectionUtil::DestroyAllAndClear(missing);
    CollectionUtil::DestroyAndClear(empty);
    CollectionUtil::DestroyOneAndRemove(static_cast<Piece*>(nullptr), pieces);
    CollectionUtil::DestroyOneAndRemove(outsider, empty);
    CollectionUtil::DestroyAndRemove(pieces, outsider);
    // With two pieces the valid indices are 0 and 1. 2 is the first past the end, and -1 would
    // become a huge number if converted to an unsigned index, so both sides need a check.
    CollectionUtil::DestroyAndRemoveAt(pieces, 2);
    CollectionUtil::DestroyAndRemoveAt(pieces, -1);
    CollectionUtil::DestroyAndRemoveAt(missing, 0);
    Frames(1);
    EXPECT_EQ(pieces.size(), 2u);
    EXPECT_EQ(alive(refs), 2);
    EXPECT_TRUE(outsiderRef);
}

}  // namespace
