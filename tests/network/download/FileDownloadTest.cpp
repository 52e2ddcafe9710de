/*
 * Runs file downloads, local copies and asset package loads, and checks both how each operation
 * ended and which files are on disk afterwards. FileDownloader::Start chooses the operation by the
 * kind of source: a remote address is transferred, a streaming asset is copied. While a transfer
 * runs, its bytes sit in a temporary file beside the destination, so a failure or a cancel leaves
 * the destination as it was. The package tests build on the same fixture and add the cache, where
 * an entry is found by address and version.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetPackageCache.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Crc32.h"
#include "engine/loop/Time.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/operations/DefaultOperationScheduler.h"
#include "network/NetworkFixture.h"
#include "network/download/FileCopyOperation.h"
#include "network/download/FileDownloadHandler.h"
#include "network/download/FileDownloadOperation.h"
#include "network/download/FileDownloader.h"
#include "network/http/IConnectionConfig.h"
#include "network/http/LoadFromCacheOrDownloadConnection.h"
#include "network/url/LocalUrl.h"
#include "network/url/RemoteUrl.h"
#include "network/url/StreamingAssetsUrl.h"
#include "network/url/UniversalUrl.h"
#include "support/ClosedPort.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using Solvane::Common::IOperation;
using Solvane::Http::FileDownloader;
using Solvane::Http::RemoteUrl;
using Solvane::Http::SolvaneHttpException;

// A file that cannot be opened reads as an empty string, not as an error. Binary mode keeps the
// bytes as they are on every platform.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary object and closes at the end of its statement, so the bytes are
// written out before the caller goes on.
void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every file below a folder, so a test can tell that nothing was left behind.
std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    // With an error code, a folder that does not exist gives an empty list instead of an
    // exception. Several tests need this, since a failed download may never have made the folder.
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    return files;
}

// Rethrows the stored error to learn its type. Call it on an operation that has failed: rethrowing
// a null exception pointer is undefined.
std::string errorText(const IOperation<>& operation) {
    try {
        std::rethrow_exception(operation.Error());
    } catch (const SolvaneHttpException& e) {
        return e.ToString();
    } catch (const std::exception& e) {
        return e.what();
    }
}

class FileDownloadTest : public NetworkTests::NetworkFixture {
protected:
    // The downloader is a temporary object, and the operation it starts lives on without it. A
    // wait that runs out is reported here, but the operation is still returned, so callers check
    // how it ended.
    std::shared_ptr<IOperation<>> download(const std::string& url, const fs::path& destination) {
        auto operation = FileDownloader(std::make_shared<RemoteUrl>(url), destination.string()).Start();
        EXPECT_TRUE(until([&] { return operation->IsDone(); })) << url;
        return operation;
    }

    fs::path downloads() const { return folders / "downloads"; }
};

TEST_F(FileDownloadTest, DownloadIntoAMissingFolderCreatesItAndWritesEveryByte) {
    // The size is 24 times 131072 bytes plus 17, so the content does not divide evenly into blocks
    // of that size and a lost remainder would show.
    const std::string served = server().ServeFile("/files/big.bin", 3 * 1024 * 1024 + 17);
    const fs::path destination = downloads() / "new" / "folder" / "big.bin";
    auto operation = download(server().Url("/files/big.bin"), destination);
    ASSERT_TRUE(operation->IsSucceeded()) << errorText(*operation);
    EXPECT_EQ(readFile(destination), readFile(served));
    // The destination is the one file left, so the temporary file is gone after a success.
    EXPECT_EQ(filesBelow(downloads()), std::vector<fs::path>{destination});
}

TEST_F(FileDownloadTest, DownloadSendsTheGivenHeaders) {
    server().Script("/files/h.bin", {.body = "x"});
    auto operation =
        FileDownloader(std::make_shared<RemoteUrl>(server().Url("/files/h.bin")),
                       (downloads() / "h.bin").string(), FileDownloader::HeaderTable{{"X-Token", "t1"}})
            .Start();
    ASSERT_TRUE(until([&] { return operation->IsDone(); }));
    EXPECT_EQ(server().Received().at(0).Header("X-Token"), "t1");
}

TEST_F(FileDownloadTest, FailedOrRefusedDownloadLeavesNoFileAndKeepsAnOldOne) {
    // The 404 answer has a body of its own, which must not be saved as if it were the file.
    server().Script("/files/missing.bin", {.status = 404, .body = "not here"});
    // Sends 1000 of 4096 bytes and then pauses for 60 seconds, which leaves time to cancel in the
    // middle of the transfer.
    server().Script("/files/cut.bin",
                    {.body = std::string(4096, 'c'), .stallAfterBytes = 1000, .stallSeconds = 60});
    // Nothing listens on this port, so the failure comes from the connection itself and not from
    // an HTTP status.
    const std::string refused = "https://127.0.0.1:" + std::to_string(TestSupport::ClosedPort()) + "/x.bin";

    auto missing = download(server().Url("/files/missing.bin"), downloads() / "missing.bin");
    EXPECT_TRUE(missing->HasError());
    EXPECT_NE(errorText(*missing).find("404 Not Found"), std::string::npos) << errorText(*missing);
    auto unreachable = download(refused, downloads() / "refused.bin");
    EXPECT_TRUE(unreachable->HasError());
    EXPECT_TRUE(filesBelow(downloads()).empty());

    // An earlier copy survives a failed download of a new one.
    writeFile(downloads() / "kept.bin", "old content");
    auto again = download(server().Url("/files/missing.bin"), downloads() / "kept.bin");
    EXPECT_TRUE(again->HasError());
    EXPECT_EQ(readFile(downloads() / "kept.bin"), "old content");

    // A download that is cancelled half-way leaves nothing either.
    auto cut = FileDownloader(std::make_shared<RemoteUrl>(server().Url("/files/cut.bin")),
                              (downloads() / "cut.bin").string())
                   .Start();
    // Request may still be null shortly after the start, so it is tested before use. Waiting for
    // 1000 bytes makes sure the cancel meets a transfer that has already received data.
    ASSERT_TRUE(until([&] {
        auto request = std::dynamic_pointer_cast<Solvane::Http::FileDownloadOperation>(cut)->Request();
        return request && request->BytesReceived() >= 1000;
    }));
    cut->Cancel();
    EXPECT_TRUE(cut->IsCancelled());
    EXPECT_EQ(filesBelow(downloads()), std::vector<fs::path>{downloads() / "kept.bin"});
}

TEST_F(FileDownloadTest, ADownloadCutShortLeavesOnlyWhatTheNextStartRemoves) {
    server().Script("/files/cut.bin",
                    {.body = std::string(4096, 'c'), .stallAfterBytes = 1000, .stallSeconds = 60});
    writeFile(downloads() / "cut.bin", "old content");
    auto cut = FileDownloader(std::make_shared<RemoteUrl>(server().Url("/files/cut.bin")),
                              (downloads() / "cut.bin").string())
                   .Start();
    ASSERT_TRUE(until([&] {
        auto request = std::dynamic_pointer_cast<Solvane::Http::FileDownloadOperation>(cut)->Request();
        return request && request->BytesReceived() >= 1000;
    }));

    // The disk as the process left it had it died here.
    TestSupport::TempDir disk;
    // The copy is taken before the cancel, because cancelling removes the partial file that this
    // test is about.
    fs::copy(downloads(), disk.Path(), fs::copy_options::recursive);
    cut->Cancel();
    ASSERT_EQ(filesBelow(disk.Path()).size(), 2u) << "the old file and the partial new one";
    // Clears the partial file and leaves the finished one, so it can run on a folder that holds
    // both.
    Engine::AtomicFile::RemoveTemporaryFiles(disk.Path());
    EXPECT_EQ(filesBelow(disk.Path()), std::vector<fs::path>{disk / "cut.bin"});
    EXPECT_EQ(readFile(disk / "cut.bin"), "old content");
}

TEST_F(FileDownloadTest, StalledDownloadTimesOutAndFreesItsSlot) {
    server().Script("/files/stalled.bin",
                    {.body = std::string(4096, 's'), .stallAfterBytes = 1000, .stallSeconds = 60});
    auto stalled = FileDownloader(std::make_shared<RemoteUrl>(server().Url("/files/stalled.bin")),
                                  (downloads() / "stalled.bin").string())
                       .Start();
    auto operation = std::dynamic_pointer_cast<Solvane::Http::FileDownloadOperation>(stalled);
    ASSERT_TRUE(until([&] { return operation->Request() && operation->Request()->BytesReceived() >= 1000; }));
    // The limit is read from the bound configuration, so the test still holds when that value
    // changes.
    const double limit = Solvane::Common::DefaultContainer::Resolve<Solvane::Http::IConnectionConfig>()
                             ->GetRequestTimeout();
    // The clock is moved instead of waiting: first to one second before the limit, then by 1.5
    // seconds to half a second past it. The frames in between give the operation the chance to
    // notice the new time, without which the check that it is not done would prove little.
    Engine::MonotonicClock::AdvanceForTests(limit - 1.0);
    Frames(2);
    EXPECT_FALSE(stalled->IsDone()) << "still inside the limit";
    Engine::MonotonicClock::AdvanceForTests(1.5);
    ASSERT_TRUE(until([&] { return stalled->IsDone(); }));
    EXPECT_TRUE(stalled->HasError());
    EXPECT_NE(errorText(*stalled).find("Timeout"), std::string::npos) << errorText(*stalled);
    EXPECT_TRUE(filesBelow(downloads()).empty());
}

// The type of the source decides, not its text: the address is a valid one on the test server, yet
// no request arrives there. Start itself still returns an operation, and the error is found on it
// once it has run.
TEST_F(FileDownloadTest, SourceThatIsNoRemoteUrlFailsAtItsFirstStep) {
    auto operation =
        FileDownloader(std::make_shared<Solvane::Http::UniversalUrl>(server().Url("/files/any.bin")),
                       (downloads() / "any.bin").string())
            .Start();
    ASSERT_TRUE(until([&] { return operation->IsDone(); }, 5));
    EXPECT_TRUE(operation->HasError());
    EXPECT_TRUE(server().Received().empty());
}

TEST_F(FileDownloadTest, LocalSourceIsCopiedNotDownloaded) {
    writeFile(folders / "streaming_assets" / "shipped.db", "shipped bytes");
    auto source = std::make_shared<Solvane::Http::StreamingAssetsUrl>("shipped.db");
    auto operation = FileDownloader(source, (downloads() / "sub" / "copy.db").string()).Start();
    // The cast shows which operation Start chose; the copied bytes alone would not tell a copy
    // from a download.
    EXPECT_TRUE(std::dynamic_pointer_cast<Solvane::Http::FileCopyOperation>(operation));
    ASSERT_TRUE(until([&] { return operation->IsDone(); }));
    ASSERT_TRUE(operation->IsSucceeded()) << errorText(*operation);
    EXPECT_EQ(readFile(downloads() / "sub" / "copy.db"), "shipped bytes");
}

TEST_F(FileDownloadTest, CopyOntoAnExistingFileFailsAndLeavesItAsItWas) {
    writeFile(folders / "a.txt", "new");
    writeFile(downloads() / "b.txt", "existing");
    // The copy operations are made directly and enqueued by hand, as FileDownloader::Start is not
    // involved here. One has a destination that exists, the other a source that does not; the
    // second must not leave an empty c.txt behind.
    auto onto = std::make_shared<Solvane::Http::FileCopyOperation>((folders / "a.txt").string(),
                                                                   (downloads() / "b.txt").string());
    auto missing = std::make_shared<Solvane::Http::FileCopyOperation>((folders / "none.txt").string(),
                                                                      (downloads() / "c.txt").string());
    Solvane::Common::DefaultOperationScheduler::Enqueue(onto);
    Solvane::Common::DefaultOperationScheduler::Enqueue(missing);
    ASSERT_TRUE(until([&] { return onto->IsDone() && missing->IsDone(); }));
    EXPECT_TRUE(onto->HasError());
    EXPECT_TRUE(missing->HasError());
    EXPECT_EQ(readFile(downloads() / "b.txt"), "existing");
    EXPECT_EQ(filesBelow(downloads()), std::vector<fs::path>{downloads() / "b.txt"});
}

// The data is handed to the handler directly, without a server, so the size of each block is known
// exactly.
TEST_F(FileDownloadTest, HandlerReportsProgressAndWarnsOfAFullBufferOncePerProcess) {
    TestSupport::LogCapture log;
    const std::vector<std::uint8_t> full(131072, 1);
    for (int handlerNumber = 0; handlerNumber < 2; ++handlerNumber) {
        Solvane::Http::FileDownloadHandler handler(folders / ("h" + std::to_string(handlerNumber)),
                                                   full.size());
        EXPECT_EQ(handler.GetProgress(), 0.0f);
        EXPECT_TRUE(handler.ReceiveData(std::span(full).first(512)));
        // With 512 bytes received but no length announced there is no total to divide by, so
        // progress stays at 0. Once the length is 2048, the same bytes count as 512 / 2048 = 0.25.
        EXPECT_EQ(handler.GetProgress(), 0.0f);
        handler.ReceiveContentLength(2048);
        EXPECT_FLOAT_EQ(handler.GetProgress(), 0.25f);
        // Each of these blocks fills the buffer exactly. Two blocks for each of two handlers make
        // four full buffers, and the log must still hold a single warning.
        EXPECT_TRUE(handler.ReceiveData(full));
        EXPECT_TRUE(handler.ReceiveData(full));
        EXPECT_TRUE(handler.CompleteContent());
    }
    EXPECT_EQ(log.Count("[FileDownloadOperation] buffer is full. Consider to increase "
                        "IConnectionConfig.GetDownloaderBufferSize(131072)"),
              1u);
    // The file holds 512 + 2 * 131072 = 262656 bytes, far more than the 2048 announced: the length
    // serves the progress and does not cut the content.
    EXPECT_EQ(fs::file_size(folders / "h0"), 512u + 2 * 131072u);
}

TEST_F(FileDownloadTest, DownloadsCountAgainstTheLimitOfTransfersAtOnce) {
    // The answer is held back for 30 seconds, so the first transfers keep their slots while the
    // states are read.
    server().Script("/files/slow.bin", {.body = "slow", .delaySeconds = 30});
    std::vector<std::shared_ptr<IOperation<>>> operations;
    for (int i = 0; i < 6; ++i) {
        operations.push_back(FileDownloader(std::make_shared<RemoteUrl>(server().Url("/files/slow.bin")),
                                            (downloads() / ("s" + std::to_string(i))).string())
                                 .Start());
    }
    // Five transfers run at once: index 4 is the fifth and active, index 5 the sixth and waiting.
    EXPECT_EQ(operations[4]->State(), Solvane::Common::OperationState::Active);
    EXPECT_EQ(operations[5]->State(), Solvane::Common::OperationState::Waiting);
    operations[0]->Cancel();
    // The freed slot is given out as frames run, so one frame has to pass before the waiting
    // download is active.
    Frames(1);
    EXPECT_EQ(operations[5]->State(), Solvane::Common::OperationState::Active);
}

class AssetPackageConnectionTest : public FileDownloadTest {
protected:
    std::shared_ptr<Solvane::Http::LoadFromCacheOrDownloadConnection> run(
        std::shared_ptr<Solvane::Http::LoadFromCacheOrDownloadConnection> connection) {
        // Checks just that the connection came to an end; whether it succeeded is left to the
        // caller, since some tests expect a failure.
        EXPECT_TRUE(runToEnd(connection));
        return connection;
    }
};

TEST_F(AssetPackageConnectionTest, PackageIsDownloadedOnceAndThenReadFromTheCache) {
    const std::string served = server().ServeFile("/packages/stage.pkg", 200000);
    // The expected CRC is worked out from the file as served, so it matches whatever content the
    // server made.
    const std::string bytes = readFile(served);
    const std::uint32_t crc =
        Engine::Crc32::Of({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    using Connection = Solvane::Http::LoadFromCacheOrDownloadConnection;

    auto first = run(Connection::Create(server().Url("/packages/stage.pkg?token=a"), 3u, crc));
    ASSERT_TRUE(first->Succeeded()) << first->LastError()->ToString();
    ASSERT_TRUE(first->CachedPath());
    EXPECT_EQ(readFile(*first->CachedPath()), bytes);

    // Another token, the same package: no second download.
    auto second = run(Connection::Create(server().Url("/packages/stage.pkg?token=b"), 3u, crc));
    EXPECT_TRUE(second->Succeeded());
    // The query is not part of what identifies a package, so the server has seen one request after
    // two loads.
    EXPECT_EQ(server().Received().size(), 1u);
    EXPECT_FALSE(server().Received().at(0).Header("User-Agent"));

    // A wrong CRC fails and keeps nothing; a new version downloads again and replaces the old one.
    auto wrong = run(Connection::Create(server().Url("/packages/stage.pkg"), 4u, crc + 1));
    EXPECT_FALSE(wrong->Succeeded());
    EXPECT_EQ(wrong->ResponseError(), "CRC mismatch");
    EXPECT_FALSE(wrong->CachedPath());
    // Without a CRC to compare, the same version now loads and is kept, so the failed attempt
    // before it does not stand in the way.
    auto newer = run(Connection::Create(server().Url("/packages/stage.pkg"), 4u));
    EXPECT_TRUE(newer->Succeeded());
    EXPECT_TRUE(newer->CachedPath());
    // CachedPath looks in the cache at each call. It gave a path for version 3 earlier and gives
    // none now, so a path should not be held on to after a newer version has loaded.
    EXPECT_FALSE(first->CachedPath());
}

TEST_F(AssetPackageConnectionTest, ErrorAnswerIsNeverCached) {
    server().Script("/packages/gone.pkg", {.status = 404, .body = "not a package"});
    auto missing =
        run(Solvane::Http::LoadFromCacheOrDownloadConnection::Get(server().Url("/packages/gone.pkg")));
    EXPECT_EQ(missing->LastError()->ErrorReason, SolvaneHttpException::Reason::ClientError);
    EXPECT_FALSE(missing->CachedPath());
    // The whole cache folder is searched, so a leftover under another name or a temporary file
    // would show up too.
    EXPECT_TRUE(filesBelow(Engine::AssetPackageCache::Folder()).empty());
}

}  // namespace
