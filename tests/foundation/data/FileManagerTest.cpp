#include "foundation/data/FileManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/device/ApplicationFolders.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Solvane::FileManager::FileManager;

class FileManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::ApplicationFolders::RedirectForTests(temp / "app"); }

    std::string path(const std::string& name) const { return (temp / name).string(); }
    static void write(const std::string& file, const std::string& text) {
        fs::create_directories(fs::path(file).parent_path());
        std::ofstream(file) << text;
    }

    TestSupport::TempDir temp;
};

TEST_F(FileManagerTest, PathsBelowTheApplicationFolders) {
    EXPECT_EQ(FileManager::GetPersistentDataPath("a/../b.txt"), (temp / "app/persistent/b.txt").string());
    EXPECT_EQ(FileManager::GetCachePath("x//y"), (temp / "app/cache/x/y").string());
    EXPECT_EQ(FileManager::AndroidPersistentDataPath(), FileManager::PersistentDataPath());

    EXPECT_EQ(FileManager::GetRelativePath("/a/b/c.txt", "/a"), "b/c.txt");
    EXPECT_EQ(FileManager::GetRelativePath("/a/b/c.txt", "/a/"), "b/c.txt");
    EXPECT_EQ(FileManager::GetRelativePath("", "/a"), "");
}

TEST_F(FileManagerTest, WholeFileWriteReadDelete) {
    const std::string file = path("new/folder/data.bin");
    const std::vector<std::uint8_t> bytes{0, 1, 2, 255};
    FileManager::WriteBinary(file, bytes);
    EXPECT_TRUE(FileManager::FileExists(file));
    EXPECT_EQ(FileManager::ReadBinary(file), bytes);
    FileManager::WriteBinary(file, std::vector<std::uint8_t>{9});
    EXPECT_EQ(FileManager::ReadBinary(file), (std::vector<std::uint8_t>{9})) << "replaced as a whole";
    EXPECT_EQ(std::distance(fs::directory_iterator(temp / "new/folder"), fs::directory_iterator()), 1)
        << "no temporary file left behind";

    FileManager::DeleteFile(file);
    EXPECT_FALSE(FileManager::IsFileExists(file));
    EXPECT_EQ(FileManager::ReadBinary(file), std::nullopt);
    EXPECT_NO_THROW(FileManager::DeleteFile(file)) << "deleting a missing file is quiet";
}

TEST_F(FileManagerTest, AFailedWriteLeavesWhatWasThere) {
    // The replacing rename cannot put a file where a folder with contents is.
    const std::string occupied = path("occupied");
    write(path("occupied/inside.txt"), "inside");
    EXPECT_THROW(FileManager::WriteBinary(occupied, std::vector<std::uint8_t>{1}), std::system_error);
    EXPECT_TRUE(fs::exists(temp / "occupied/inside.txt"));
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1)
        << "the temporary file is gone";
}

TEST_F(FileManagerTest, TimeStampAndHash) {
    const std::string file = path("stamped.txt");
    EXPECT_EQ(FileManager::GetTimeStamp(file), -1);
    EXPECT_EQ(FileManager::GetHash(file), std::nullopt);
    write(file, "abc");
    const timeval times[2] = {{10, 900000}, {10, 900000}};  // 1970-01-01 00:00:10.9 UTC
    ASSERT_EQ(::utimes(file.c_str(), times), 0);
    EXPECT_EQ(FileManager::GetTimeStamp(file), 10);
    EXPECT_EQ(FileManager::GetHash(file), "900150983cd24fb0d6963f7d28e17f72");
    write(path("empty.txt"), "");
    EXPECT_EQ(FileManager::GetHash(path("empty.txt")), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(FileManagerTest, DeleteAllFilesEmptiesTheFolderAndKeepsIt) {
    const fs::path root = temp / "root";
    write((root / "a.txt").string(), "a");
    write((root / "sub/deeper/b.txt").string(), "b");
    write((root / "readonly.txt").string(), "r");
    fs::permissions(root / "readonly.txt", fs::perms::owner_read);
    const fs::path outside = temp / "outside";
    write((outside / "keep.txt").string(), "k");
    fs::create_directory_symlink(outside, root / "link");

    FileManager::DeleteAllFilesInDirectory(root.string());
    EXPECT_TRUE(fs::is_directory(root));
    EXPECT_TRUE(fs::is_empty(root));
    EXPECT_TRUE(fs::exists(outside / "keep.txt")) << "a link is removed, not followed";
    EXPECT_NO_THROW(FileManager::DeleteAllFilesInDirectory(path("missing")));
}

TEST_F(FileManagerTest, WalkVisitsFilesThenFoldersAsTheCallbackSays) {
    const fs::path root = temp / "walk";
    for (const char* name : {"1.txt", "2.txt", "3.txt", "a/x.txt", "b/y.txt", "b/c/z.txt"}) {
        write((root / name).string(), "w");
    }
    std::vector<std::pair<bool, std::string>> visited;
    FileManager::WalkDirectoryTree(root.string(), [&](bool isDirectory, const std::string& full) {
        const std::string relative = fs::relative(full, root).string();
        visited.emplace_back(isDirectory, relative);
        if (relative == "2.txt") {
            return false;  // skips 3.txt, not the folders
        }
        return relative != "a";  // does not walk into a
    });
    const std::vector<std::pair<bool, std::string>> expected{
        {false, "1.txt"},   {false, "2.txt"}, {true, "a"},         {true, "b"},
        {false, "b/y.txt"}, {true, "b/c"},    {false, "b/c/z.txt"}};
    EXPECT_EQ(visited, expected);

    int calls = 0;
    FileManager::WalkDirectoryTree(path("missing"), [&](bool, const std::string&) { return ++calls > 0; });
    EXPECT_EQ(calls, 0);
}

}  // namespace
