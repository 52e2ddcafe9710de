/*
 * Checks where a setting's value comes from and what a lookup does when it is absent or malformed.
 * A JSON file gives the base value, an environment variable beats the file, and an override from
 * code beats both; the first test adds these layers one by one and reads the same key after each.
 */
#include "engine/core/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/TempDir.h"

namespace {

TEST(SettingsTest, FileEnvironmentAndOverridesInOrderOfPrecedence) {
    TestSupport::TempDir dir;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before LoadFile reads it.
    std::ofstream(dir / "s.json") << R"({"server.api_base": "https://file", "n": 7, "x.ratio": "0.5"})";
    Engine::Settings::LoadFile((dir / "s.json").string());
    EXPECT_EQ(Engine::Settings::Get("server.api_base"), "https://file");
    EXPECT_EQ(Engine::Settings::GetInt("n", 0), 7);
    EXPECT_DOUBLE_EQ(Engine::Settings::GetDouble("x.ratio", 0.0), 0.5);

    ::setenv("BREVANT_SERVER_API_BASE", "https://env", 1);
    EXPECT_EQ(Engine::Settings::Get("server.api_base"), "https://env");
    Engine::Settings::Override("server.api_base", "https://code");
    EXPECT_EQ(Engine::Settings::Get("server.api_base"), "https://code");
    ::unsetenv("BREVANT_SERVER_API_BASE");
}

TEST(SettingsTest, MissingAndMalformedValues) {
    EXPECT_THROW(Engine::Settings::Get("no.such.key"), std::out_of_range);
    EXPECT_EQ(Engine::Settings::GetOr("no.such.key", "fallback"), "fallback");
    Engine::Settings::Override("bad.int", "12abc");
    // The leading 12 does not count: text that is not wholly a number gives the fallback.
    EXPECT_EQ(Engine::Settings::GetInt("bad.int", -1), -1);

    TestSupport::TempDir dir;
    std::ofstream(dir / "nested.json") << R"({"a": {"b": 1}})";
    EXPECT_THROW(Engine::Settings::LoadFile((dir / "nested.json").string()), std::runtime_error);
    EXPECT_THROW(Engine::Settings::LoadFile((dir / "missing.json").string()), std::runtime_error);
}

TEST(SettingsTest, EnvironmentNameFollowsTheKey) {
    // Letters become capitals, and both the dot and the dash become underscores.
    EXPECT_EQ(Engine::Settings::EnvironmentName("server.api-base"), "BREVANT_SERVER_API_BASE");
}

}  // namespace
