// A 50 MB file from the local server over HTTPS, one at a time and five at once: through the client
// library's FileDownloader (connection scheduler, streaming receive handler, temporary file moved into
// place, frames stepped as the game steps them) beside a plain libcurl multi transfer of the same file
// into files, with the same receive buffer, in the same run. The difference is the library's overhead.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Loop.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/operations/IOperation.h"
#include "network/download/FileDownloader.h"
#include "network/url/RemoteUrl.h"
#include "support/FrameStepping.h"
#include "support/GameConnectionConfig.h"
#include "support/TempDir.h"
#include "support/TestServer.h"

namespace {

namespace fs = std::filesystem;

// 52,428,800 bytes. The server is told to serve this size and the throughput figures multiply by
// it, so the two stay in step.
constexpr std::size_t kFileBytes = 50 * 1024 * 1024;
// A long because curl_easy_setopt is variadic and reads this option as a long; an int passed there
// would be undefined behaviour.
constexpr long kBufferBytes = 131072;

// The server, its 50 MB file and a folder to download into, made once for all runs.
struct Fixture {
    TestSupport::TestServer server;
    TestSupport::TempDir folder{"brevant-bench"};
    std::string url;

    Fixture() {
        server.ServeFile("/bench/file.bin", kFileBytes);
        url = server.Url("/bench/file.bin");
        Engine::Loop::BindMainThread();
        Engine::ApplicationFolders::RedirectForTests(folder.Path());
        Solvane::Common::DefaultContainer::Bind<Solvane::Http::IConnectionConfig>(
            std::make_shared<TestSupport::GameConnectionConfig>());
    }

    // One name per index, so downloads running at once never share a file. Both benchmarks use the
    // same names, which is why each iteration clears them first.
    fs::path destination(int i) const { return folder / ("download-" + std::to_string(i) + ".bin"); }

    // fs::remove just returns false for a file that does not exist, so the first iteration needs
    // no special case.
    void clear(int count) const {
        for (int i = 0; i < count; ++i) {
            fs::remove(destination(i));
        }
    }
};

// Built on the first call, which comes from a benchmark body ahead of its timed loop, so the
// set-up is not measured and the thread running the benchmarks is the one bound as main.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_FileDownloader(benchmark::State& state) {
    Fixture& f = fixture();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        f.clear(count);
        state.ResumeTiming();
        std::vector<std::shared_ptr<Solvane::Common::IOperation<>>> operations;
        for (int i = 0; i < count; ++i) {
            operations.push_back(
                Solvane::Http::FileDownloader(std::make_shared<Solvane::Http::RemoteUrl>(f.url),
                                              f.destination(i).string())
                    .Start());
        }
        // Finished and succeeded are checked apart: stepping ends once every operation is done,
        // and a false result here fails the run whatever the single operations report.
        const bool done = TestSupport::StepFramesUntil(
            [&] {
                for (const auto& operation : operations) {
                    if (!operation->IsDone()) {
                        return false;
                    }
                }
                return true;
            },
            1'000'000);
        for (const auto& operation : operations) {
            if (!done || !operation->IsSucceeded()) {
                state.SkipWithError("a download failed");
            }
        }
    }
    // With five downloads and three iterations this is 15 x 52,428,800 = 786,432,000 bytes.
    state.SetBytesProcessed(state.iterations() * count * static_cast<std::int64_t>(kFileBytes));
}

std::size_t writeToFile(char* data, std::size_t size, std::size_t count, void* file) {
    // fwrite returns whole items, so the product turns them into bytes. libcurl aborts a transfer
    // whose callback returns a count other than the one it was handed.
    return std::fwrite(data, size, count, static_cast<std::FILE*>(file)) * size;
}

void BM_Baseline_PlainCurlMulti(benchmark::State& state) {
    Fixture& f = fixture();
    const int count = static_cast<int>(state.range(0));
    const std::string caFile = Engine::Settings::GetOr("tls.ca_file", "");
    for (auto _ : state) {
        state.PauseTiming();
        f.clear(count);
        state.ResumeTiming();
        // Connections are cached in the multi handle, so a new one per iteration makes each
        // iteration pay for connecting and the TLS handshake again.
        CURLM* multi = curl_multi_init();
        std::vector<CURL*> handles;
        std::vector<std::FILE*> files;
        for (int i = 0; i < count; ++i) {
            files.push_back(std::fopen(f.destination(i).c_str(), "wb"));
            CURL* easy = curl_easy_init();
            curl_easy_setopt(easy, CURLOPT_URL, f.url.c_str());
            curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
            curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kBufferBytes);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &writeToFile);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, files.back());
            curl_multi_add_handle(multi, easy);
            handles.push_back(easy);
        }
        int running = count;
        while (running > 0) {
            curl_multi_perform(multi, &running);
            if (running > 0) {
                // Perform does not block, so this waits for socket activity, 50 ms at the longest,
                // instead of spinning. It is skipped once nothing is running.
                curl_multi_poll(multi, nullptr, 0, 50, nullptr);
            }
        }
        for (int i = 0; i < count; ++i) {
            // Stays 0 when no response arrived, so a failed connection is caught by the same test
            // as an HTTP error.
            long status = 0;
            curl_easy_getinfo(handles[i], CURLINFO_RESPONSE_CODE, &status);
            if (status != 200) {
                state.SkipWithError("a transfer failed");
            }
            // Each easy handle leaves the multi before it is freed, and its file is closed only
            // after that, since the write callback holds the FILE pointer. The multi goes last.
            curl_multi_remove_handle(multi, handles[i]);
            curl_easy_cleanup(handles[i]);
            std::fclose(files[i]);
        }
        curl_multi_cleanup(multi);
    }
    state.SetBytesProcessed(state.iterations() * count * static_cast<std::int64_t>(kFileBytes));
}

}  // namespace

// Real time, because much of a download is spent waiting, which CPU time would miss. The argument
// is the number of simultaneous downloads, read as range(0).
BENCHMARK(BM_FileDownloader)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Baseline_PlainCurlMulti)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

BENCHMARK_MAIN();
