#include "foundation/data/SQLiteRepository.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Loop.h"
#include "foundation/config/SQLiteConfigDefault.h"
#include "foundation/data/Base64.h"
#include "foundation/data/BasicCrypto.h"
#include "foundation/data/FileLoadError.h"
#include "foundation/data/FileNotFoundError.h"
#include "foundation/locator/DefaultContainer.h"
#include "support/FrameStepping.h"
#include "support/TempDir.h"
#include "support/WireConfig.h"

namespace {

namespace fs = std::filesystem;
using Solvane::SQLite::SQLiteConfigDefault;
using Solvane::SQLite::SQLiteRepository;
using Solvane::SQLite::SQLiteStorage;
using Solvane::SQLite::StorageUsage;

class SQLiteRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ApplicationFolders::RedirectForTests(temp.Path());
        fs::create_directories(shipped());
        fs::create_directories(persistent());
        Solvane::Common::DefaultContainer::Bind<Solvane::SQLite::ISQLiteConfig>(
            std::make_shared<SQLiteConfigDefault>());
    }

    fs::path shipped() const { return temp / "streaming_assets"; }
    fs::path persistent() const { return temp / "persistent"; }

    // A database with one table t holding one row v.
    static void makeDatabase(const fs::path& file, int v) {
        fs::create_directories(file.parent_path());
        ::SQLite::Database db(file.string(), ::SQLite::OPEN_READWRITE | ::SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE t (v INTEGER); INSERT INTO t VALUES (" + std::to_string(v) + ");");
    }
    static int valueIn(::SQLite::Database& db) { return db.execAndGet("SELECT v FROM t").getInt(); }

    TestSupport::TempDir temp;
};

TEST_F(SQLiteRepositoryTest, ADatabaseToWriteNeedNotExistYet) {
    const std::string file = (persistent() / "records.db").string();
    bool found = false;
    SQLiteRepository::Create(
        file, StorageUsage::ForWrite,
        [&](const SQLiteStorage& storage) {
            found = true;
            EXPECT_EQ(storage.SourceStoragePath, file);
            EXPECT_EQ(storage.RealStoragePath, file);
        },
        [](std::exception_ptr) { ADD_FAILURE() << "no error expected"; });
    EXPECT_TRUE(found);

    auto db = SQLiteRepository::Create(file, StorageUsage::ForWrite).SQLiteOpenForWrite();
    db->exec("CREATE TABLE t (v INTEGER); INSERT INTO t VALUES (4);");
    db.reset();
    auto reader = SQLiteRepository::Create(file, StorageUsage::ForRead).SQLiteOpenForRead();
    EXPECT_EQ(valueIn(*reader), 4);
    EXPECT_THROW(reader->exec("INSERT INTO t VALUES (5)"), ::SQLite::Exception)
        << "read flags open read-only";
}

TEST_F(SQLiteRepositoryTest, AMissingDatabaseToReadIsFileNotFound) {
    const std::string file = (persistent() / "missing.db").string();
    std::exception_ptr error;
    SQLiteRepository::Create(
        file, StorageUsage::ForRead, [](const SQLiteStorage&) { ADD_FAILURE(); },
        [&](std::exception_ptr e) { error = e; });
    ASSERT_TRUE(error);
    try {
        std::rethrow_exception(error);
    } catch (const Solvane::FileNotFoundError& notFound) {
        EXPECT_EQ(std::string(notFound.what()), file);
    }
    EXPECT_THROW(SQLiteRepository::Create(file, StorageUsage::AlwaysReadOnly), Solvane::FileNotFoundError);
}

TEST_F(SQLiteRepositoryTest, AShippedDatabaseIsUsedFromItsPersistentCopy) {
    makeDatabase(shipped() / "master/table.db", 1);
    const std::string source = (shipped() / "master/table.db").string();
    const std::string copy = (persistent() / "master/table.db").string();

    const SQLiteStorage first = SQLiteRepository::Create(source, StorageUsage::ForRead);
    EXPECT_EQ(first.SourceStoragePath, source);
    EXPECT_EQ(first.RealStoragePath, copy);
    EXPECT_EQ(valueIn(*first.SQLiteOpenForRead()), 1);

    // Once the copy exists it is used as it is.
    fs::remove(source);
    makeDatabase(shipped() / "master/table.db", 2);
    std::string real;
    SQLiteRepository::Create(
        source, StorageUsage::ForRead, [&](const SQLiteStorage& s) { real = s.RealStoragePath; },
        [](std::exception_ptr) { ADD_FAILURE(); });
    EXPECT_EQ(real, copy);
    auto db = SQLiteRepository::DirectOpenForRead(real);
    EXPECT_EQ(valueIn(*db), 1);
}

TEST_F(SQLiteRepositoryTest, TheFirstUseOfAShippedDatabaseCopiesItOnALaterFrame) {
    Engine::Loop::BindMainThread();
    makeDatabase(shipped() / "master/with space.db", 3);
    const std::string source = (shipped() / "master/with space.db").string();
    std::optional<SQLiteStorage> found;
    SQLiteRepository::Create(
        source, StorageUsage::ForRead, [&](const SQLiteStorage& s) { found = s; },
        [](std::exception_ptr) { ADD_FAILURE() << "no error expected"; });
    EXPECT_FALSE(found.has_value()) << "the copy is read through a web request";
    ASSERT_TRUE(TestSupport::StepFramesUntil([&] { return found.has_value(); }));
    EXPECT_EQ(found->SourceStoragePath, source);
    EXPECT_EQ(found->RealStoragePath, (persistent() / "master/with space.db").string());
    EXPECT_EQ(valueIn(*found->SQLiteOpenForRead()), 3);

    bool again = false;
    SQLiteRepository::Create(
        source, StorageUsage::ForRead, [&](const SQLiteStorage&) { again = true; }, nullptr);
    EXPECT_TRUE(again) << "with the copy in place the answer comes at once";

    std::exception_ptr error;
    SQLiteRepository::Create((shipped() / "absent.db").string(), StorageUsage::ForRead,
                             [](const SQLiteStorage&) { ADD_FAILURE(); },
                             [&](std::exception_ptr e) { error = e; });
    ASSERT_TRUE(TestSupport::StepFramesUntil([&] { return error != nullptr; }));
    EXPECT_THROW(std::rethrow_exception(error), Solvane::FileLoadError);
    EXPECT_FALSE(fs::exists(persistent() / "absent.db"));
}

TEST_F(SQLiteRepositoryTest, AShippedDatabaseThatCannotBeReadIsALoadError) {
    const std::string source = (shipped() / "absent.db").string();
    EXPECT_THROW(SQLiteRepository::Create(source, StorageUsage::ForRead), Solvane::FileLoadError);
    EXPECT_FALSE(fs::exists(persistent() / "absent.db")) << "no empty copy is left to be found later";
}

TEST_F(SQLiteRepositoryTest, DefaultConfigurationOpensWithoutCipherKey) {
    SQLiteConfigDefault config;
    EXPECT_EQ(config.OpenFlagsForRead(), 0x30001);
    EXPECT_EQ(config.OpenFlagsForReadWrite(), 0x30006);
    EXPECT_EQ(config.CryptoKey(), "");
    EXPECT_EQ(SQLiteStorage::GetVersion("any/path.db"), "0");
}

TEST_F(SQLiteRepositoryTest, AnEncryptedKeyHookIsDecryptedAndReachesTheWrapper) {
    TestSupport::BindWireConfig();
    class KeyedConfig : public SQLiteConfigDefault {
    protected:
        std::string getCryptoKey() override {
            return Solvane::Base64::Encode(
                Solvane::Crypto::BasicCrypto::Encrypt(std::string("database key")));
        }
    };
    auto config = std::make_shared<KeyedConfig>();
    EXPECT_EQ(config->CryptoKey(), "database key");
    Solvane::Common::DefaultContainer::Bind<Solvane::SQLite::ISQLiteConfig>(config);
    // The system's SQLite has no cipher, so setting a key is the wrapper's error, handed to the caller.
    EXPECT_THROW(SQLiteRepository::DirectOpenForWrite((persistent() / "keyed.db").string()),
                 ::SQLite::Exception);
}

}  // namespace
