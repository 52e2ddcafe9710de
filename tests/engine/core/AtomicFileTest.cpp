/*
 * Checks the file writer that works through a temporary file beside the target. Stage fills the
 * temporary file, and then Commit moves it over the target or Discard drops it, so until the
 * commit a reader sees the old contents. RemoveTemporaryFiles sweeps up what unfinished writes
 * left in a folder and below it, and must touch nothing else.
 */
#include "engine/core/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Engine::AtomicFile;

// The folders are made first because a stream does not create them. The unnamed stream closes at
// the end of the statement, so the bytes are in the file when plant returns.
void plant(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << "bytes";
}

TEST(AtomicFileTest, RemovingTemporaryFilesTakesOnlyTheirNamesAndOnlyInsideTheFolder) {
    TestSupport::TempDir root;
    const fs::path folder = root / "content";
    const fs::path outside = root / "elsewhere";
    // The names come from TemporaryPath itself, so the sweep is held to the names that writing
    // uses. The last one has no finished file beside it.
    const std::vector<fs::path> temporary = {
        AtomicFile::TemporaryPath(folder / "a.bin"),
        AtomicFile::TemporaryPath(folder / "images" / "deep" / "b.png"),
        AtomicFile::TemporaryPath(folder / "unfinished"),
    };
    // These are near misses: finished files, the suffix without a name, in the middle or in
    // capitals, and a true temporary name that lies outside the folder.
    const std::vector<fs::path> kept = {
        folder / "a.bin",      folder / "images" / "deep" / "b.png",
        folder / "tmp",        folder / ".tmp",
        folder / "a.tmp.bin",  folder / "a.TMP",
        outside / "c.bin.tmp",
    };
    for (const auto& path : temporary) {
        plant(path);
    }
    for (const auto& path : kept) {
        plant(path);
    }
    fs::create_directories(folder / "folder.tmp");
    fs::create_symlink(outside / "c.bin.tmp", folder / "link.tmp");
    // This link leads to the folder holding c.bin.tmp. A sweep that followed it would delete that
    // file, and the check of the kept paths would fail.
    fs::create_directory_symlink(outside, folder / "linked");

    AtomicFile::RemoveTemporaryFiles(folder);

    for (const auto& path : temporary) {
        EXPECT_FALSE(fs::exists(path)) << path;
    }
    for (const auto& path : kept) {
        EXPECT_TRUE(fs::exists(path)) << path;
    }
    EXPECT_TRUE(fs::is_directory(folder / "folder.tmp")) << "a folder is no temporary file";
    EXPECT_TRUE(fs::is_symlink(folder / "link.tmp")) << "a link is neither followed nor removed";
    // A folder that does not exist has nothing to sweep and is no error, so callers need not check
    // for it first.
    EXPECT_NO_THROW(AtomicFile::RemoveTemporaryFiles(root / "missing"));
}

std::string stagedContents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AtomicFileTest, AStagedWriteReplacesTheFileOnlyWhenCommitted) {
    TestSupport::TempDir root;
    const fs::path file = root / "keys";
    AtomicFile::Write(file, "old");

    AtomicFile::Stage(file, "new");
    EXPECT_EQ(stagedContents(file), "old") << "staging leaves the file as it was";
    EXPECT_EQ(stagedContents(AtomicFile::TemporaryPath(file)), "new");
    AtomicFile::Commit(file);
    EXPECT_EQ(stagedContents(file), "new");
    EXPECT_FALSE(fs::exists(AtomicFile::TemporaryPath(file)));

    AtomicFile::Stage(file, "dropped");
    AtomicFile::Discard(file);
    EXPECT_EQ(stagedContents(file), "new");
    EXPECT_FALSE(fs::exists(AtomicFile::TemporaryPath(file)));
    // Discard has just removed the temporary file, so there is nothing to move into place. The
    // commit must throw and leave the target as it was.
    EXPECT_THROW(AtomicFile::Commit(file), std::system_error) << "nothing staged";
    EXPECT_EQ(stagedContents(file), "new");

    // A folder with something in it takes up the temporary path, so the staged file cannot be
    // written there. Stage has to throw and must not create the target.
    fs::create_directories(AtomicFile::TemporaryPath(root / "blocked") / "inside");
    EXPECT_THROW(AtomicFile::Stage(root / "blocked", "bytes"), std::system_error);
    EXPECT_FALSE(fs::exists(root / "blocked"));
}

}  // namespace
