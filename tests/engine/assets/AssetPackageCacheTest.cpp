/*
 * Checks the disk cache for downloaded packages against a local test server, along with the CRC-32
 * and 128-bit hash values it relies on. A request is sent and frames are stepped until it is done;
 * the tests then look at its error, at the cached file and at how many requests the server
 * received. That count is what tells a cache hit from a new download. The server is shared by the
 * suite, while the cache folder and the count start afresh for each test.
 */
#include "engine/assets/AssetPackageCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Crc32.h"
#include "engine/core/Hash128.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Loop.h"
#include "support/FrameStepping.h"
#include "support/TempDir.h"
#include "support/TestServer.h"

namespace {

namespace fs = std::filesystem;
using Engine::AssetPackageCache;
using Engine::Hash128;
using Engine::WebRequest;

std::string readPackage(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t crcOf(const std::string& bytes) {
    return Engine::Crc32::Of({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

class AssetPackageCacheTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server_ = new TestSupport::TestServer(); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    // The folders are redirected to this test's own directory before a request is made, so a
    // package kept by one test is not found by another. Clearing the received requests lets
    // downloads() count from zero.
    void SetUp() override {
        Engine::Loop::BindMainThread();
        Engine::ApplicationFolders::RedirectForTests(dir_.Path());
        server_->Trust();
        server_->ClearReceived();
    }

    // Sends the request and steps frames until it reports done, so callers can read its result at
    // once. A timeout is an EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    static std::shared_ptr<WebRequest> run(std::shared_ptr<WebRequest> request) {
        request->Send();
        EXPECT_TRUE(TestSupport::StepFramesUntil([&] { return request->IsDone(); })) << request->Url();
        return request;
    }

    static std::size_t downloads() { return server_->Received().size(); }

    static TestSupport::TestServer* server_;
    TestSupport::TempDir dir_;
};

TestSupport::TestServer* AssetPackageCacheTest::server_ = nullptr;

TEST(Crc32Test, MatchesTheStandardCheckValue) {
    EXPECT_EQ(crcOf("123456789"), 0xCBF43926u);
    EXPECT_EQ(crcOf(""), 0u);
    // Feeding the same text in two pieces must give the value of the whole, so the running state
    // carries over between updates.
    Engine::Crc32 pieces;
    pieces.Update({reinterpret_cast<const std::uint8_t*>("1234"), 4});
    pieces.Update({reinterpret_cast<const std::uint8_t*>("56789"), 5});
    EXPECT_EQ(pieces.Value(), 0xCBF43926u);
}

TEST(Hash128Test, ParsesExactlyThirtyTwoHexDigits) {
    auto hash = Hash128::Parse("00112233445566778899AABBCCDDEEFF");
    ASSERT_TRUE(hash);
    EXPECT_EQ(hash->high, 0x0011223344556677ull);
    EXPECT_EQ(hash->low, 0x8899aabbccddeeffull);
    EXPECT_EQ(hash->ToString(), "00112233445566778899aabbccddeeff");
    // The near misses are 31 digits, 33 digits, a letter past F and a leading plus sign in a
    // string of the right length, which strtoull would take as part of a number.
    for (const char* bad : {"", "0011", "00112233445566778899AABBCCDDEEF", "00112233445566778899AABBCCDDEEFG",
                            "+0112233445566778899AABBCCDDEEFF", "00112233445566778899AABBCCDDEEFF0"}) {
        EXPECT_FALSE(Hash128::Parse(bad)) << bad;
    }
}

TEST_F(AssetPackageCacheTest, PackageIsKeptPerAddressAndBuildAndReadBackWithoutDownloading) {
    const std::string bytes = readPackage(server_->ServeFile("/pkg/a.pkg", 300000));
    const std::string url = server_->Url("/pkg/a.pkg");
    const Hash128 hash{1, 2};

    // The query differs between this request and the later one, and the lookup by plain address
    // still finds the file: what follows the question mark is not part of the key.
    auto first = run(AssetPackageCache::LoadFromCacheOrDownload(url + "?token=1", hash, crcOf(bytes)));
    ASSERT_FALSE(first->Error()) << *first->Error();
    auto cached = AssetPackageCache::CachedPath(url, hash);
    ASSERT_TRUE(cached);
    EXPECT_EQ(readPackage(*cached), bytes);
    EXPECT_FALSE(AssetPackageCache::CachedPath(url, Hash128{1, 3}));
    EXPECT_FALSE(AssetPackageCache::CachedPath(url, 0u));

    auto again = run(AssetPackageCache::LoadFromCacheOrDownload(url + "?token=2", hash, crcOf(bytes)));
    EXPECT_FALSE(again->Error());
    // Still one request at the server, so the second load was answered from the disk.
    EXPECT_EQ(downloads(), 1u);

    // Another build of the address replaces the kept one.
    run(AssetPackageCache::LoadFromCacheOrDownload(url, 7u));
    EXPECT_EQ(downloads(), 2u);
    EXPECT_TRUE(AssetPackageCache::CachedPath(url, 7u));
    EXPECT_FALSE(AssetPackageCache::CachedPath(url, hash));
}

TEST_F(AssetPackageCacheTest, MismatchingCrcKeepsNothingAndDropsACorruptedCopy) {
    const std::string bytes = readPackage(server_->ServeFile("/pkg/b.pkg", 5000));
    const std::string url = server_->Url("/pkg/b.pkg");

    // Flipping the lowest bit gives a checksum that is certain to differ from the right one.
    auto wrong = run(AssetPackageCache::LoadFromCacheOrDownload(url, 1u, crcOf(bytes) ^ 1u));
    EXPECT_EQ(wrong->Error(), "CRC mismatch");
    EXPECT_FALSE(AssetPackageCache::CachedPath(url, 1u));

    run(AssetPackageCache::LoadFromCacheOrDownload(url, 1u, crcOf(bytes)));
    auto cached = AssetPackageCache::CachedPath(url, 1u);
    ASSERT_TRUE(cached);
    // The unnamed stream truncates the file and is closed at the end of this statement, so the
    // damage is on disk before the next request reads it.
    std::ofstream(*cached, std::ios::binary) << "damaged";
    auto damaged = run(AssetPackageCache::LoadFromCacheOrDownload(url, 1u, crcOf(bytes)));
    EXPECT_EQ(damaged->Error(), "CRC mismatch");
    EXPECT_FALSE(AssetPackageCache::CachedPath(url, 1u));
    auto fetched = run(AssetPackageCache::LoadFromCacheOrDownload(url, 1u, crcOf(bytes)));
    EXPECT_FALSE(fetched->Error());
    // The wrong checksum, the good load and the last fetch are three downloads. The damaged copy
    // was read from the cache without one, and dropping it is what made the last load go to the
    // server.
    EXPECT_EQ(downloads(), 3u);
}

TEST_F(AssetPackageCacheTest, FailedOrAbandonedDownloadLeavesNoFile) {
    server_->Script("/pkg/missing.pkg", {.status = 404, .body = "no package"});
    server_->Script("/pkg/stall.pkg",
                    {.body = std::string(100000, 's'), .stallAfterBytes = 1000, .stallSeconds = 60});
    auto missing = run(AssetPackageCache::LoadFromCacheOrDownload(server_->Url("/pkg/missing.pkg"), 1u));
    EXPECT_EQ(missing->Error(), "404 Not Found");

    auto stalled = AssetPackageCache::LoadFromCacheOrDownload(server_->Url("/pkg/stall.pkg"), 1u);
    stalled->Send();
    // Waiting for the first 1000 bytes makes sure the download is under way when it is abandoned;
    // the server then stalls, so it cannot finish first.
    ASSERT_TRUE(TestSupport::StepFramesUntil([&] { return stalled->BytesReceived() >= 1000; }));
    stalled->Dispose();

    std::error_code error;
    // With an error code the iterator does not throw: if the folder was not created the loop has
    // nothing to visit. Empty directories may remain; regular files may not.
    for (const auto& entry : fs::recursive_directory_iterator(AssetPackageCache::Folder(), error)) {
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
    }
}

TEST_F(AssetPackageCacheTest, ADownloadCutShortLeavesOnlyWhatTheNextStartRemoves) {
    server_->Script("/pkg/kept.pkg", {.body = "kept package"});
    server_->Script("/pkg/cut.pkg",
                    {.body = std::string(100000, 'c'), .stallAfterBytes = 1000, .stallSeconds = 60});
    ASSERT_FALSE(run(AssetPackageCache::LoadFromCacheOrDownload(server_->Url("/pkg/kept.pkg"), 1u))->Error());
    auto cut = AssetPackageCache::LoadFromCacheOrDownload(server_->Url("/pkg/cut.pkg"), 1u);
    cut->Send();
    ASSERT_TRUE(TestSupport::StepFramesUntil([&] { return cut->BytesReceived() >= 1000; }));

    // The disk as the process left it had it died here.
    TestSupport::TempDir disk;
    // The copy is taken before Dispose, because an abandoned request cleans up after itself and
    // the partial file would be gone.
    fs::copy(AssetPackageCache::Folder(), disk.Path(), fs::copy_options::recursive);
    cut->Dispose();
    Engine::AtomicFile::RemoveTemporaryFiles(disk.Path());
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(disk.Path())) {
        if (entry.is_regular_file()) {
            left.push_back(readPackage(entry.path()));
        }
    }
    EXPECT_EQ(left, std::vector<std::string>{"kept package"});
}

}  // namespace
