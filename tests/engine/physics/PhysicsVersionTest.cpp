#include <gtest/gtest.h>

#include <box2d/b2_common.h>

#include <regex>

#include "engine/physics/PhysicsVersion.h"

namespace {

// A recorded play names the physics that made it: the library's own three numbers.
TEST(PhysicsVersionTest, NamesTheLinkedLibrarysThreeNumbers) {
    const std::string version = Engine::PhysicsVersion();
    EXPECT_TRUE(std::regex_match(version, std::regex(R"(\d+\.\d+\.\d+)"))) << version;
    EXPECT_EQ(version.substr(0, version.find('.')), std::to_string(b2_version.major));
}

}  // namespace
