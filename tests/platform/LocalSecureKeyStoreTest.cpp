#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/ApplicationFolders.h"
#include "platform/keystore/LocalSecureKeyStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace LocalSecureKeyStoreTests {
namespace {

namespace fs = std::filesystem;
using Platform::LocalSecureKeyStore;

class LocalSecureKeyStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::ApplicationFolders::RedirectForTests(temp.Path()); }

    static unsigned modeOf(const fs::path& path) {
        struct stat info {};
        EXPECT_EQ(::lstat(path.c_str(), &info), 0);
        return info.st_mode & 0777;
    }

    TestSupport::TempDir temp;
    LocalSecureKeyStore store;
};

TEST_F(LocalSecureKeyStoreTest, AKeyIsMadeOnceInAnOwnerOnlyFile) {
    const std::vector<std::uint8_t> key = store.GetOrCreateKey("Token", 16);
    EXPECT_EQ(key.size(), 16u);
    EXPECT_EQ(store.GetOrCreateKey("Token", 16), key) << "the same key on every use";
    EXPECT_NE(store.GetOrCreateKey("Other", 16), key);

    const fs::path file = LocalSecureKeyStore::KeyPath("Token");
    EXPECT_EQ(file.parent_path(), fs::path(Engine::ApplicationFolders::PersistentDataPath()) / "keys");
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(file.parent_path()), 0700u);
}

TEST_F(LocalSecureKeyStoreTest, ADamagedKeyIsReplacedAndAPathlikeNameRefused) {
    const std::vector<std::uint8_t> key = store.GetOrCreateKey("Token", 16);
    std::ofstream(LocalSecureKeyStore::KeyPath("Token"), std::ios::trunc) << "short";
    TestSupport::LogCapture log;
    const std::vector<std::uint8_t> replaced = store.GetOrCreateKey("Token", 16);
    EXPECT_EQ(replaced.size(), 16u);
    EXPECT_NE(replaced, key);
    EXPECT_EQ(log.Count("the key Token is damaged"), 1u);

    for (const char* name : {"../escape", "a/b", "", "..", "spa ce"}) {
        EXPECT_THROW(store.GetOrCreateKey(name, 16), std::invalid_argument) << name;
    }
}

}  // namespace
}  // namespace LocalSecureKeyStoreTests
