#include "engine/core/SourceLocation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Engine::SourceLocation whereCalled(Engine::SourceLocation location = Engine::SourceLocation::current()) {
    return location;
}

void namedCaller(Engine::SourceLocation& out) { out = whereCalled(); }

}  // namespace

// A default argument of current() must name the caller, not the function that declares it.
TEST(SourceLocation, DefaultArgumentReportsTheCaller) {
    Engine::SourceLocation location;
    namedCaller(location);
    EXPECT_NE(std::string(location.function_name()).find("namedCaller"), std::string::npos);
    EXPECT_NE(std::string(location.file_name()).find("SourceLocationTest.cpp"), std::string::npos);
    EXPECT_EQ(location.line(), 13u);
}
