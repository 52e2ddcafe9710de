/*
 * Checks that a FolderSnapshot answers whether a name existed under its root from folder listings
 * it reads once and then keeps. Later changes on disk therefore do not show in folders already
 * asked about.
 */
#include "assets/contents/FolderSnapshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TempDir.h"
#include "support/TestFiles.h"

namespace AssetsTests {
namespace {
namespace FolderSnapshotTests {

using Brevant::Core::Manager::FolderSnapshot;

TEST(FolderSnapshotTest, HoldsTheNamesWhoseFilesWereThereWhenTheirFolderWasFirstRead) {
    TestSupport::TempDir root("brevant-folder-snapshot");
    for (const char* file : {"item/3d07", "item/00ff", "localize/locales/ja_JP/messages.mo", "list.bytes"}) {
        TestSupport::WriteFile(root / file, "x");
    }
    FolderSnapshot snapshot(root.Path().string());
    struct Case {
        const char* name;
        bool held;
    };
    // Near misses sit beside the hits: "item/00f" is a mere prefix of a real name, "item/3d07/x"
    // treats a file as a folder, and "cardbig" does not exist. A folder such as "localize/locales"
    // is held like a file.
    for (const Case& c : {Case{"item/3d07", true},
                          {"item/00ff", true},
                          {"item/00f", false},
                          {"item/3d07/x", false},
                          {"localize/locales/ja_JP/messages.mo", true},
                          {"localize/locales", true},
                          {"list.bytes", true},
                          {"cardbig/3d07", false},
                          {"3d07", false}}) {
        EXPECT_EQ(snapshot.Holds(c.name), c.held) << c.name;
    }
    // The loop above has already made the snapshot read "item", which is why neither change is
    // seen.
    std::filesystem::remove(root / "item/3d07");
    TestSupport::WriteFile(root / "item/1234", "x");
    EXPECT_TRUE(snapshot.Holds("item/3d07")) << "a folder is read once";
    EXPECT_FALSE(snapshot.Holds("item/1234"));
}

}  // namespace FolderSnapshotTests
}  // namespace
}  // namespace AssetsTests
