#include "foundation/data/JsonUtilityEx.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/Application.h"
#include "foundation/records/Record.h"

namespace {
namespace JsonUtilityExTests {

using Brevant::Extensions::JsonUtilityEx;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Stage {
    std::int32_t id = 0;
    std::string name;

    SOLVANE_RECORD(Stage, id, name)
};

// Wide enough that a text setting one or two fields is read by walking the text's members.
struct Goal {
    std::int64_t score = 0;
    std::int64_t gold = 7;
    std::int32_t combo = 0;
    std::int32_t chain = 0;
    std::int32_t skill = 0;
    std::int32_t bomb = 0;
    std::int32_t macaron = 0;
    std::string label = "none";
    Stage stage;

    SOLVANE_RECORD(Goal, score, gold, combo, chain, skill, bomb, macaron, label, stage)
};

class JsonUtilityExTest : public ::testing::Test {
protected:
    void SetUp() override {
        JsonUtilityEx::SetMalformedTextNotice(
            [this](const std::string& message) { notices.push_back(message); });
    }

    static std::string describe(const std::invalid_argument& error) {
        return std::string("bad stage: ") + (error.what()[0] != '\0' ? "seen" : "empty");
    }

    std::vector<std::string> notices;
};

// The dev presets build for debugging and show the message; the sanitizer presets build for release
// and show nothing; in both the error reaches the caller.
TEST_F(JsonUtilityExTest, AMalformedTextIsShownInADebugBuildAndStillRaised) {
    for (const char* bad : {R"({"id":)", "[1]", "stage"}) {
        notices.clear();
        EXPECT_THROW(JsonUtilityEx::FromJson<Stage>(bad, describe), std::invalid_argument) << bad;
        if (Engine::Application::IsDebugBuild()) {
            EXPECT_THAT(notices, ElementsAre("bad stage: seen")) << bad;
        } else {
            EXPECT_THAT(notices, IsEmpty()) << bad;
        }
    }
}

TEST_F(JsonUtilityExTest, OnlyAMalformedTextWithAMessageMakerIsShown) {
    EXPECT_EQ(JsonUtilityEx::FromJson<Stage>(R"({"id":3,"name":"s"})", describe).id, 3);
    EXPECT_THROW(JsonUtilityEx::FromJson<Stage>(R"({"id":"three"})", describe), nlohmann::json::type_error)
        << "a wrong type passes through as it is";
    EXPECT_THROW(JsonUtilityEx::FromJson<Stage>(R"({"id":99999999999})", describe), std::out_of_range);
    EXPECT_THROW(JsonUtilityEx::FromJson<Stage>("{", nullptr), std::invalid_argument);
    EXPECT_THAT(notices, IsEmpty());
}

TEST(JsonUtilityExWideRecordTest, AFewMembersOfAWideRecordReadLikeEveryField) {
    struct Case {
        const char* text;
        std::int64_t score;
        std::int64_t gold;
        std::string label;
        std::int32_t stageId;
    };
    for (const Case& c : std::vector<Case>{
             {R"({"score":12})", 12, 7, "none", 0},
             {R"({"gold":null,"label":"L"})", 0, 7, "L", 0},
             {R"({"unknown":1,"stage":{"id":4}})", 0, 7, "none", 4},
             {R"({"score":1,"gold":2,"combo":3,"chain":4,"skill":5,"bomb":6,"label":"all"})", 1, 2, "all", 0},
         }) {
        const auto goal = JsonUtilityEx::FromJson<Goal>(c.text);
        EXPECT_EQ(goal.score, c.score) << c.text;
        EXPECT_EQ(goal.gold, c.gold) << c.text;
        EXPECT_EQ(goal.label, c.label) << c.text;
        EXPECT_EQ(goal.stage.id, c.stageId) << c.text;
    }
    EXPECT_THROW(JsonUtilityEx::FromJson<Goal>(R"({"combo":"x"})"), nlohmann::json::type_error);
    EXPECT_THROW(JsonUtilityEx::FromJson<Goal>(R"({"combo":4294967296})"), std::out_of_range);
}

}  // namespace JsonUtilityExTests
}  // namespace
