/*
 * Checks where ApplicationFolders places the persistent, cache, streaming assets and data folders.
 * The path can come from a redirection for tests, from a setting, or from desktop defaults built
 * on environment variables, in that order of precedence. A table of the four folders lets the
 * tests run the same checks over them, and ScopedEnvironment keeps changes to the environment
 * inside one test.
 */
#include "engine/device/ApplicationFolders.h"

#include <gtest/gtest.h>

#include <BuildInfo.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Settings.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Engine::ApplicationFolders;

// Sets an environment variable for the life of the object and puts the old value back afterwards.
class ScopedEnvironment {
public:
    // Only the pointer to the name is kept, so the name must outlive the object; the string
    // literals used here do. No value means that the variable is to be unset, which differs from
    // setting it to an empty string.
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string, because the text getenv points to may change once the variable
            // is set.
            old_ = old;
        }
        apply(value);
    }
    ~ScopedEnvironment() { apply(old_); }
    // A copy would put the old value back a second time, perhaps in the middle of another test.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

    const char* name_;
    std::optional<std::string> old_;
};

// One row of the table: the setting that configures a folder, its name under a redirection, the
// function that returns it, and whether reading it also creates it.
struct Folder {
    const char* setting;
    const char* redirectName;
    std::string (*read)();
    bool createdOnUse;
};

const Folder kFolders[] = {
    {"folders.persistent", "persistent", ApplicationFolders::PersistentDataPath, true},
    {"folders.cache", "cache", ApplicationFolders::TemporaryCachePath, true},
    {"folders.streaming_assets", "streaming_assets", ApplicationFolders::StreamingAssetsPath, false},
    {"folders.data", "data", ApplicationFolders::DataPath, false},
};

class ApplicationFoldersTest : public ::testing::Test {
protected:
    TestSupport::TempDir dir_;
};

TEST_F(ApplicationFoldersTest, ConfiguredFoldersAreNormalisedAndTheWritableOnesCreated) {
    for (const Folder& folder : kFolders) {
        SCOPED_TRACE(folder.setting);
        fs::path wanted = dir_ / folder.setting / "nested";
        // The path goes through a folder "x" that does not exist and ends in a slash; x/../nested/
        // must come out as nested.
        Engine::Settings::Override(folder.setting, (dir_ / folder.setting / "x" / ".." / "nested/").string());
        // The read comes before the directory check, because the read is what creates the writable
        // folders.
        EXPECT_EQ(folder.read(), wanted.string());
        EXPECT_EQ(fs::is_directory(wanted), folder.createdOnUse);
    }
}

TEST_F(ApplicationFoldersTest, ShippedFolderInsideAnAppPackageIsKeptWhole) {
    Engine::Settings::Override("folders.streaming_assets", "jar:file:///data/app/base.apk!/assets");
    EXPECT_EQ(ApplicationFolders::StreamingAssetsPath(), "jar:file:///data/app/base.apk!/assets");
}

TEST_F(ApplicationFoldersTest, RelativeSettingIsTakenFromTheWorkingFolder) {
    fs::path previous = fs::current_path();
    fs::current_path(dir_.Path());
    Engine::Settings::Override("folders.cache", "relative/cache");
    // The folder is read while dir_ is the working folder; the old one is put back before the
    // comparison so that later tests do not inherit the change.
    std::string cache = ApplicationFolders::TemporaryCachePath();
    fs::current_path(previous);
    EXPECT_EQ(cache, (dir_ / "relative/cache").string());
}

TEST_F(ApplicationFoldersTest, EmptySettingsPickTheDesktopDefaults) {
    for (const Folder& folder : kFolders) {
        Engine::Settings::Override(folder.setting, "");
    }
    Engine::Settings::Override("app.bundle_identifier", "test.bundle");
    // XDG_DATA_HOME is set and XDG_CACHE_HOME is not, so one test covers both routes: the
    // persistent folder uses the variable, the cache falls back to .cache under HOME.
    ScopedEnvironment dataHome("XDG_DATA_HOME", (dir_ / "data-home").string());
    ScopedEnvironment cacheHome("XDG_CACHE_HOME", std::nullopt);
    ScopedEnvironment home("HOME", (dir_ / "home").string());

    EXPECT_EQ(ApplicationFolders::PersistentDataPath(), (dir_ / "data-home/brevant/test.bundle").string());
    EXPECT_EQ(ApplicationFolders::TemporaryCachePath(), (dir_ / "home/.cache/brevant/test.bundle").string());
    EXPECT_EQ(ApplicationFolders::StreamingAssetsPath(),
              (fs::path(BuildInfo::kSourceDir) / "content").string());
    EXPECT_EQ(ApplicationFolders::DataPath(), fs::path(BuildInfo::kSourceDir).lexically_normal().string());
}

TEST_F(ApplicationFoldersTest, RelativeXdgFolderIsIgnored) {
    Engine::Settings::Override("folders.persistent", "");
    Engine::Settings::Override("app.bundle_identifier", "test.bundle");
    // The XDG base directory rules demand absolute paths, so this value is passed over for
    // .local/share under HOME.
    ScopedEnvironment dataHome("XDG_DATA_HOME", "relative/data");
    ScopedEnvironment home("HOME", (dir_ / "home").string());
    EXPECT_EQ(ApplicationFolders::PersistentDataPath(),
              (dir_ / "home/.local/share/brevant/test.bundle").string());
}

TEST_F(ApplicationFoldersTest, RedirectionForTestsWinsOverTheSettings) {
    Engine::Settings::Override("folders.persistent", (dir_ / "configured").string());
    ApplicationFolders::RedirectForTests(dir_.Path());
    for (const Folder& folder : kFolders) {
        EXPECT_EQ(folder.read(), (dir_ / folder.redirectName).string());
    }
    // The configured folder would have been created on use, so its absence shows that the setting
    // was not followed.
    EXPECT_FALSE(fs::exists(dir_ / "configured"));
}

}  // namespace
