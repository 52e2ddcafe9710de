#include "foundation/data/Json.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using Brevant::Common::Utility::Json;

struct Badge {
    std::string title;
    bool shown = false;

    SOLVANE_RECORD(Badge, title, shown)
};

struct Profile {
    std::string name;
    int32_t level = 1;
    std::vector<int32_t> ids;
    std::vector<Badge> badges;

    SOLVANE_RECORD(Profile, name, level, ids, badges)
};

// Collects the error lines written while it lives.
class ErrorLog {
public:
    ErrorLog() {
        previous_ = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) {
                lines.emplace_back(text);
            }
        });
    }
    ~ErrorLog() { Engine::Log::SetSink(previous_); }
    std::vector<std::string> lines;

private:
    Engine::Log::Sink previous_;
};

TEST(JsonTest, ArraysOfNumbersAndFlags) {
    using I32 = std::vector<int32_t>;
    using U32 = std::vector<uint32_t>;
    EXPECT_EQ(Json::FromJson<I32>("[1, 2, 3]"), I32({1, 2, 3}));
    EXPECT_EQ(Json::FromJson<I32>("[-5,+7, 2147483647,-2147483648]"), I32({-5, 7, 2147483647, INT32_MIN}));
    EXPECT_EQ(Json::FromJson<I32>("[\n 4,\t5 \n]"), I32({4, 5}));
    EXPECT_EQ(Json::FromJson<U32>("[1,x,3]"), U32({1, 3}))
        << "unsigned pieces that do not parse are left out";
    EXPECT_EQ(Json::FromJson<U32>("[-1, 4294967295, 4294967296, , 5]"), U32({4294967295u, 5}));
    EXPECT_EQ(Json::FromJson<std::vector<uint64_t>>("[0, 18446744073709551615, -0]"),
              std::vector<uint64_t>({0, UINT64_MAX, 0}));
    EXPECT_EQ(Json::FromJson<std::vector<float>>("[1.5, -2, 3e2, .25, +4]"),
              std::vector<float>({1.5f, -2, 300, .25f, 4}));
    EXPECT_EQ(Json::FromJson<std::vector<bool>>("[true, FALSE, True ]"),
              std::vector<bool>({true, false, true}));
}

TEST(JsonTest, NothingForEmptyInputAndForElementTypesWithoutAParser) {
    for (const char* empty : {"", "   ", "[]", "[ ]", " [ \n ] ", "[[]]"}) {
        EXPECT_FALSE(Json::FromJson<std::vector<int32_t>>(empty)) << '"' << empty << '"';
        EXPECT_FALSE(Json::FromJson<std::vector<uint32_t>>(empty)) << '"' << empty << '"';
    }
    EXPECT_FALSE(Json::FromJson<std::vector<std::string>>(R"(["a", "b"])"));
    EXPECT_FALSE(Json::FromJson<std::vector<double>>("[1.5]"));
    EXPECT_FALSE(Json::FromJson<std::vector<Profile>>(R"([{"name":"a"}])"));
    EXPECT_FALSE(Json::FromJson<Profile>(""));
}

TEST(JsonTest, StrictElementsRaiseTheParseError) {
    struct Case {
        const char* text;
        bool overflow;
    };
    for (Case c :
         {Case{"[1,x,3]", false}, Case{"[1,,3]", false}, Case{"[1.0]", false}, Case{"[0x10]", false},
          Case{"[2147483648]", true}, Case{"[-2147483649]", true}, Case{"[99999999999999999999999]", true}}) {
        if (c.overflow) {
            EXPECT_THROW(Json::FromJson<std::vector<int32_t>>(c.text), std::out_of_range) << c.text;
        } else {
            EXPECT_THROW(Json::FromJson<std::vector<int32_t>>(c.text), std::invalid_argument) << c.text;
        }
    }
    EXPECT_THROW(Json::FromJson<std::vector<uint64_t>>("[-1]"), std::out_of_range);
    EXPECT_THROW(Json::FromJson<std::vector<uint64_t>>("[1.5]"), std::invalid_argument);
    for (const char* bad : {"[abc]", "[inf]", "[nan]", "[1e]", "[1,5.5.5]", "[--1]"}) {
        EXPECT_THROW(Json::FromJson<std::vector<float>>(bad), std::invalid_argument) << bad;
    }
    EXPECT_THROW(Json::FromJson<std::vector<float>>("[1e40]"), std::out_of_range);
    EXPECT_THROW(Json::FromJson<std::vector<bool>>("[true, yes]"), std::invalid_argument);
}

// A decimal comma, as German or French number formatting has.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
};

TEST(JsonTest, NumbersReadTheSameUnderADecimalCommaLocale) {
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    std::string previousC = std::setlocale(LC_ALL, nullptr);
    // The C library's locale too, where the machine has one with a decimal comma.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    auto values = Json::FromJson<std::vector<float>>("[1.5, 2.25]");
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(values, std::vector<float>({1.5f, 2.25f}));
}

TEST(JsonTest, RecordsFromPlainAndFullyEscapedObjects) {
    auto plain = Json::FromJson<Profile>(
        R"({"name":"Sefira","level":3,"ids":[1,2],"unknown":{"x":1},"badges":[{"title":"a","shown":true},{}]})");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->name, "Sefira");
    EXPECT_EQ(plain->level, 3);
    EXPECT_EQ(plain->ids, std::vector<int32_t>({1, 2}));
    ASSERT_EQ(plain->badges.size(), 2u);
    EXPECT_EQ(plain->badges[0].title, "a");
    EXPECT_TRUE(plain->badges[0].shown);
    EXPECT_FALSE(plain->badges[1].shown) << "nested records keep their defaults too";
    auto nulls = Json::FromJson<Profile>(R"({"name":null,"level":null})");
    ASSERT_TRUE(nulls);
    EXPECT_EQ(nulls->level, 1) << "a null keeps the default";

    auto escaped = Json::FromJson<Profile>(R"({\"name\":\"Anwel\"})");
    ASSERT_TRUE(escaped) << "quotes that all arrive escaped read as plain quotes";
    EXPECT_EQ(escaped->name, "Anwel");
    EXPECT_EQ(escaped->level, 1) << "a field the text leaves out keeps its default";

    auto quoted = Json::FromJson<Profile>(R"({"name":"say \"hi\""})");
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->name, "say \"hi\"")
        << "escaped quotes inside a plain object's strings keep their meaning";

    for (const char* mistyped : {R"({"level":"high"})", R"({"ids":{"a":1}})", R"({"badges":[1]})"}) {
        EXPECT_THROW(Json::FromJson<Profile>(mistyped), nlohmann::json::type_error)
            << mistyped << ": errors other than malformed text reach the caller";
    }
}

struct Figures {
    uint16_t count = 0;
    int32_t level = 0;
    float rate = 0;

    SOLVANE_RECORD(Figures, count, level, rate)
};

// A number the reader would have to squeeze into its field is refused; one that fits reads as before,
// a fraction truncated toward zero.
TEST(JsonTest, NumbersThatDoNotFitTheirFieldAreOutOfRange) {
    for (const char* fitting : {R"({"count":65535,"level":-2147483648,"rate":1e38})",
                                R"({"count":-0.5,"level":2147483647.9,"rate":-3.5})"}) {
        EXPECT_NO_THROW(Json::FromJson<Figures>(fitting)) << fitting;
    }
    const auto read = Json::FromJson<Figures>(R"({"count":7.9,"level":-3.9,"rate":0.25})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->count, 7);
    EXPECT_EQ(read->level, -3);
    EXPECT_EQ(read->rate, 0.25f);
    for (const char* overflowing :
         {R"({"count":65536})", R"({"count":-1})", R"({"level":2147483648})", R"({"level":-2147483649})",
          R"({"level":3666666666666666666666666666666666666666666666})", R"({"count":-1.0})",
          R"({"level":2147483648.0})", R"({"rate":1e39})"}) {
        EXPECT_THROW(Json::FromJson<Figures>(overflowing), std::out_of_range) << overflowing;
    }
}

struct Note {
    std::optional<std::string> text;
    std::optional<Badge> badge;
    std::vector<std::optional<int32_t>> marks;

    SOLVANE_RECORD(Note, text, badge, marks)
};

TEST(JsonTest, OptionalFieldsHoldAValueExactlyWhenTheTextGivesOne) {
    auto given = Json::FromJson<Note>(R"({"text":"memo","badge":{"title":"b"},"marks":[1,null,3]})");
    ASSERT_TRUE(given);
    EXPECT_EQ(given->text, "memo");
    ASSERT_TRUE(given->badge);
    EXPECT_EQ(given->badge->title, "b");
    EXPECT_EQ(given->marks, (std::vector<std::optional<int32_t>>{1, std::nullopt, 3}));

    auto absent = Json::FromJson<Note>(R"({"text":null})");
    ASSERT_TRUE(absent);
    EXPECT_FALSE(absent->text);
    EXPECT_FALSE(absent->badge);
    EXPECT_EQ(Brevant::Extensions::JsonUtilityEx::ToJson(*given),
              R"({"text":"memo","badge":{"title":"b","shown":false},"marks":[1,null,3]})");
}

TEST(JsonTest, MalformedRecordIsLoggedOnceAndGivesNothing) {
    for (const char* bad : {R"({"name":)", "[1, 2]", "not json"}) {
        ErrorLog log;
        EXPECT_FALSE(Json::FromJson<Profile>(bad)) << bad;
        ASSERT_EQ(log.lines.size(), 1u) << bad;
        std::string prefix = "Json Error[" + Engine::TypeName(typeid(Profile)) + "]::";
        EXPECT_EQ(log.lines[0].rfind(prefix, 0), 0u) << log.lines[0];
        EXPECT_NE(log.lines[0].find(std::string("\nsource => ") + bad), std::string::npos) << log.lines[0];
    }
}

TEST(JsonTest, ListsOfRecordsFromBareArrays) {
    EXPECT_TRUE(Json::ListFromJson<Profile>("").empty());
    auto arrows = Json::ListFromJson<Profile>(R"([{"name" => "a", "level" => 2}, {"name":"b"}])");
    auto colons = Json::ListFromJson<Profile>(R"([{"name":"a", "level":2}, {"name":"b"}])");
    ASSERT_EQ(arrows.size(), 2u);
    ASSERT_EQ(colons.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(arrows[i].name, colons[i].name);
        EXPECT_EQ(arrows[i].level, colons[i].level);
    }
    ErrorLog log;
    EXPECT_THROW(Json::ListFromJson<Profile>(R"([{"name":)"), std::invalid_argument);
    EXPECT_TRUE(log.lines.empty()) << "lists raise the reader's error without logging";
}

}  // namespace
