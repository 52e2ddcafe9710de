/*
 * Checks that Preferences keeps typed values across a save and a reload, and that its file
 * survives interrupted, failed or damaged writes. Setters change the store in memory, Save writes
 * it to the file, and Reload drops what is in memory and reads the file again, so most tests set,
 * save, reload and compare. The fixture points the store at a temporary folder and collects logged
 * errors, whose number tells a quiet recovery from a reported one.
 */
#include "engine/device/Preferences.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Application.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Engine::Preferences;

// A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The length comes from the string, so zero bytes are written too, and the file is closed on
// return.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::UseFolder(dir_.Path());
        Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            // Only errors are kept, so messages of other levels do not upset the counts. The text
            // is copied because it arrives as a view.
            if (level == Engine::LogLevel::Error) {
                errors_.emplace_back(text);
            }
        });
    }

    // The bytes of a store holding only "level" = 99, saved in a folder of its own.
    std::string otherStoreBytes() {
        TestSupport::TempDir other;
        Preferences::UseFolder(other.Path());
        // 99 differs from the 7 of saveGoodStore, so a test can tell which of the two stores was
        // read.
        Preferences::SetInt("level", 99);
        EXPECT_TRUE(Preferences::Save());
        std::string bytes = readFile(Preferences::FilePath());
        // Goes back to the fixture's folder before the other one goes out of scope.
        Preferences::UseFolder(dir_.Path());
        return bytes;
    }

    void saveGoodStore() {
        Preferences::SetInt("level", 7);
        Preferences::SetString("name", "good");
        ASSERT_TRUE(Preferences::Save());
    }

    void expectGoodStore() {
        // The fallback of -1 makes a lost value differ from a stored one.
        EXPECT_EQ(Preferences::GetInt("level", -1), 7);
        EXPECT_EQ(Preferences::GetString("name"), "good");
    }

    TestSupport::TempDir dir_;
    std::vector<std::string> errors_;
};

TEST_F(PreferencesTest, ValuesSurviveReopeningButUnsavedChangesDoNot) {
    // The explicit length of 26 bytes is needed: without it the string would end at the zero byte,
    // after "zero".
    const std::string awkwardText = std::string("zero\0byte \xff\xfe not utf-8 \xe3\x81\x82", 26);
    Preferences::SetString("text", awkwardText);
    Preferences::SetString("empty", "");
    Preferences::SetInt("min", std::numeric_limits<int32_t>::min());
    Preferences::SetInt("max", std::numeric_limits<int32_t>::max());
    Preferences::SetFloat("float", -0.1f);
    Preferences::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    Preferences::SetString("", "empty key");
    ASSERT_TRUE(Preferences::Save());

    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("text"), awkwardText);
    EXPECT_TRUE(Preferences::HasKey("empty"));
    // A stored empty string counts as a value, so the fallback is not used.
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_EQ(Preferences::GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Preferences::GetInt("max"), std::numeric_limits<int32_t>::max());
    // Compared exactly: floats must come back bit for bit, even -0.1f, which has no exact binary
    // form, and the smallest denormal.
    EXPECT_EQ(Preferences::GetFloat("float"), -0.1f);
    EXPECT_EQ(Preferences::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Preferences::GetString(""), "empty key");

    Preferences::SetInt("unsaved", 1);
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PreferencesTest, KeyOfAnotherTypeReadsAsTheFallback) {
    Preferences::SetInt("int", 5);
    Preferences::SetFloat("float", 2.5f);
    Preferences::SetString("text", "12");

    // Values are not converted between types: the int 5 does not read as 5.0, nor the text "12" as
    // 12.
    EXPECT_EQ(Preferences::GetString("int", "d"), "d");
    EXPECT_EQ(Preferences::GetFloat("int", 1.5f), 1.5f);
    EXPECT_EQ(Preferences::GetInt("float", -3), -3);
    EXPECT_EQ(Preferences::GetString("float", "d"), "d");
    EXPECT_EQ(Preferences::GetInt("text", -3), -3);
    EXPECT_EQ(Preferences::GetFloat("text", 1.5f), 1.5f);
    EXPECT_EQ(Preferences::GetInt("missing", 42), 42);

    // Setting a key again replaces its type along with its value.
    Preferences::SetString("int", "now text");
    EXPECT_EQ(Preferences::GetInt("int", -1), -1);
    EXPECT_EQ(Preferences::GetString("int"), "now text");
}

TEST_F(PreferencesTest, DeletionsAreSavedToo) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    ASSERT_TRUE(Preferences::Save());

    Preferences::DeleteKey("a");
    // Deleting a key that is not there is allowed and does not stop the save.
    Preferences::DeleteKey("never there");
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("b"), 2);

    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("b"));
}

// A crash during a save leaves the temporary file in any state, even complete; none of them may be
// taken for the store.
TEST_F(PreferencesTest, LeftoverTemporaryFileLeavesTheLastGoodStoreReadable) {
    // The good store must be on disk first, since making the other store's bytes switches folders
    // and back.
    saveGoodStore();
    const std::string newer = otherStoreBytes();
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"torn half of a newer store", newer.substr(0, newer.size() / 2)},
        {"newer store written but not moved into place", newer},
        {"garbage", std::string(100, '\x5a')},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(Engine::AtomicFile::TemporaryPath(Preferences::FilePath()), c.bytes);
        Preferences::Reload();
        expectGoodStore();
        // Reload also removes the leftover file.
        EXPECT_FALSE(fs::exists(Engine::AtomicFile::TemporaryPath(Preferences::FilePath())));
    }
    // A leftover is an expected state, so it is cleared without an error.
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PreferencesTest, DamagedStoreIsSetAsideAndTheStoreStartsEmpty) {
    saveGoodStore();
    const std::string good = readFile(Preferences::FilePath());
    std::string flipped = good;
    // One changed bit in the middle keeps the length and the rest of the bytes, so the file's size
    // cannot give the damage away.
    flipped[flipped.size() / 2] ^= 0x01;
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"truncated", good.substr(0, good.size() - 3)},
        {"one bit flipped", flipped},
        {"trailing bytes", good + "x"},
        {"another format", "{\"level\": 7}"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that exactly one error is counted per damaged file.
        errors_.clear();
        writeFile(Preferences::FilePath(), c.bytes);
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("level", -1), -1);
        EXPECT_EQ(errors_.size(), 1u);

        fs::path aside = Preferences::FilePath();
        // Appended to the whole file name, so an extension it may have is kept.
        aside += ".damaged";
        // The damaged bytes are kept unchanged beside the store; a later case replaces the file of
        // the one before.
        EXPECT_EQ(readFile(aside), c.bytes);

        // The store works again from here on.
        saveGoodStore();
        Preferences::Reload();
        expectGoodStore();
    }
}

TEST_F(PreferencesTest, FailedSaveKeepsTheFileAndTheChanges) {
    saveGoodStore();
    const std::string before = readFile(Preferences::FilePath());
    // A folder where the temporary file should go makes the write fail.
    fs::create_directory(Engine::AtomicFile::TemporaryPath(Preferences::FilePath()));

    Preferences::SetInt("level", 8);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_EQ(readFile(Preferences::FilePath()), before);
    // The new value stays in memory although the file still holds 7.
    EXPECT_EQ(Preferences::GetInt("level"), 8);

    fs::remove(Engine::AtomicFile::TemporaryPath(Preferences::FilePath()));
    // Nothing is set again before this save, so the 8 read back below can only come from the
    // change that the failed save kept.
    EXPECT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level"), 8);
}

TEST_F(PreferencesTest, QuittingSavesTheStore) {
    Preferences::SetString("name", "kept at quit");
    Engine::Application::Quit();
    // Save was not called here, so the value can be read back only if Quit wrote it.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("name"), "kept at quit");
}

TEST_F(PreferencesTest, LivesInThePersistentFolderByDefault) {
    // The redirection comes first, so that the default folder lies inside the test's own. An empty
    // path then selects that default.
    Engine::ApplicationFolders::RedirectForTests(dir_.Path());
    Preferences::UseFolder({});
    EXPECT_EQ(Preferences::FilePath().parent_path(), dir_ / "persistent");
}

}  // namespace
