/*
 * Checks which asset names are accepted as safe relative paths, which of those name a package, and
 * how a name is split at its last slash.
 */
#include "assets/contents/AssetName.h"

#include <gtest/gtest.h>

#include <string>

namespace AssetsTests {
namespace {
namespace AssetNameTests {

using Brevant::Core::Manager::AssetName;

// Both answers are checked for each row, and no row is a package without being safe. A package
// needs a directory and an even count of lower-case hex digits: 3d07115d has eight and passes,
// 3d07115 has seven and does not, and 3D07 fails on its capital.
TEST(AssetNameTest, OnlyADirectoryAndScrambledHexAreAPackage) {
    struct Case {
        const char* name;
        bool safe;
        bool package;
    } cases[] = {
        {"item/3d07115d", true, true},
        {"cardbig-2_x/00ff", true, true},
        {"item/3d07115", true, false},  // an odd count of digits is no scrambled name
        {"item/3D07", true, false},
        {"item/3d07.usm", true, false},
        {"localize/locales/ja_JP/LC_MESSAGES/messages.mo", true, false},
        {"movie/opening.usm", true, false},
        {"movie/3d07115d", true, false},  // a movie under its scrambled name
        {"3d07", true, false},
        {"item/", false, false},
        {"/3d07", false, false},
        {"../3d07", false, false},
        {"item/../3d07", false, false},
        {"./3d07", false, false},
        {"it em/3d07", false, false},
        {"item\\3d07", false, false},
        {"ハ/3d07", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetName::IsSafe(c.name), c.safe) << c.name;
        EXPECT_EQ(AssetName::IsPackage(c.name), c.package) << c.name;
    }
}

TEST(AssetNameTest, TheDirectoryIsEverythingBeforeTheLastSlash) {
    EXPECT_EQ(AssetName::DirectoryPart("localize/locales/ja_JP/x.mo"), "localize/locales/ja_JP");
    EXPECT_EQ(AssetName::FilePart("localize/locales/ja_JP/x.mo"), "x.mo");
    // Without a slash the directory is empty and the whole name is the file part.
    EXPECT_EQ(AssetName::DirectoryPart("list.bytes"), "");
    EXPECT_EQ(AssetName::FilePart("list.bytes"), "list.bytes");
}

}  // namespace AssetNameTests
}  // namespace
}  // namespace AssetsTests
