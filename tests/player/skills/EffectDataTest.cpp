/*
 * Pins how a skill's JSON definition is read into EffectData and how its circles are written back
 * out. Parse takes the text and the skill's id and gives an optional: a readable object starts
 * from the defaults and has its known keys laid over them, while an unreadable one yields no value
 * and a log line naming the id. The last test closes the loop by parsing what ToJSON wrote.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "player/skills/EffectData.h"
#include "player/skills/stMultiRangeParam.h"
#include "support/LogCapture.h"
#include "support/TestCatalogs.h"

namespace EffectDataTests {
namespace {

using Brevant::Scenes::Puzzle::EffectData;
using Brevant::Scenes::Puzzle::stMultiRangeParam;

class EffectDataTest : public ::testing::Test {
protected:
    TestSupport::ScopedTestCatalogs catalogs{BREVANT_TEST_PLAYER_LOCALES_DIR};
};

TEST_F(EffectDataTest, AnEmptyObjectKeepsEveryDefault) {
    // An object without keys is a valid definition, so it parses; the optional members stay empty
    // to mark keys that were absent.
    const std::optional<EffectData> parsed = EffectData::Parse("{}", 1);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->causingRange, 100);
    EXPECT_TRUE(parsed->makeBomb);
    EXPECT_TRUE(parsed->priorityNotChain);
    EXPECT_EQ(parsed->skillValue, 1000);
    EXPECT_EQ(parsed->pickupType, 0);
    EXPECT_EQ(parsed->sortType, 0);
    EXPECT_FALSE(parsed->enterFever);
    EXPECT_FLOAT_EQ(parsed->lotteryRate, 0.0f);
    EXPECT_FALSE(parsed->skillTargetMulti.has_value());
    EXPECT_FALSE(parsed->multiRange.has_value());
    EXPECT_TRUE(parsed->text.empty());
}

TEST_F(EffectDataTest, KeysFillTheirMembersAndUnknownKeysAreIgnored) {
    const std::optional<EffectData> parsed = EffectData::Parse(
        R"({"positionY":-75.9,"lotteryRate":35,"makeBomb":false,"skillTargetMulti":[],"future":{"a":1},)"
        R"("multiRange":[{"x":1.5,"y":-2,"range":30}],"text":"L","skillTarget":2})",
        1);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->positionY, -75) << "an int key given with a fraction is read whole";
    EXPECT_FLOAT_EQ(parsed->lotteryRate, 35.0f);
    EXPECT_FALSE(parsed->makeBomb);
    ASSERT_TRUE(parsed->skillTargetMulti.has_value()) << "an empty target list is told from an absent one";
    EXPECT_TRUE(parsed->skillTargetMulti->empty());
    ASSERT_EQ(parsed->multiRange->size(), 1u);
    EXPECT_FLOAT_EQ((*parsed->multiRange)[0].x, 1.5f);
    EXPECT_FLOAT_EQ((*parsed->multiRange)[0].range, 30.0f);
    EXPECT_EQ(parsed->text, "L");
    EXPECT_EQ(parsed->skillTarget, 2);
}

TEST_F(EffectDataTest, AnUnreadableDefinitionIsLoggedAndGivesNothing) {
    // Beyond broken syntax, a root that is no object, a wrong value type and a number outside 32
    // bits each spoil the whole definition. 4294967296 is 2^32, and -3000000000.5 stays below
    // -2147483648 even with its fraction dropped.
    const char* const texts[] = {
        "{not json",
        "[1, 2]",
        R"("a text")",
        R"({"num":4294967296})",
        R"({"positionX":-3000000000.5})",
        R"({"num":"three"})",
        R"({"skillTargetMulti":5})",
        R"({"multiRange":[1]})",
    };
    for (const char* text : texts) {
        // A fresh capture per text keeps the count of 1 from adding up over the loop.
        TestSupport::LogCapture log;
        EXPECT_FALSE(EffectData::Parse(text, 42).has_value()) << text;
        EXPECT_EQ(log.Count("スキル42の定義が読めません"), 1u) << text;
    }
}

TEST_F(EffectDataTest, CirclesAreWrittenAsTheMultiRangeMember) {
    // No list writes nothing at all, an empty list writes an empty array: the same distinction
    // Parse keeps.
    EXPECT_EQ(stMultiRangeParam::ToJSON(std::nullopt), "");
    EXPECT_EQ(stMultiRangeParam::ToJSON(std::vector<stMultiRangeParam>{}), R"({"multiRange":[]})");
    const std::string two =
        stMultiRangeParam::ToJSON(std::vector<stMultiRangeParam>{{1, 2, 3}, {-4.5f, 0, 60}});
    EXPECT_EQ(two, R"({"multiRange":[{"x":1.0,"y":2.0,"range":3.0},{"x":-4.5,"y":0.0,"range":60.0}]})");
    const std::optional<EffectData> back = EffectData::Parse(two, 1);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->multiRange->size(), 2u) << "what is written reads back as the definition's circles";
    EXPECT_FLOAT_EQ((*back->multiRange)[1].x, -4.5f);
}

}  // namespace
}  // namespace EffectDataTests
