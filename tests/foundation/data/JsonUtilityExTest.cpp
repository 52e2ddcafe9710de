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

}  // namespace JsonUtilityExTests
}  // namespace
