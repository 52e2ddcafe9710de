// DownloadAll of 30 packages of 1 MiB from the local server's content network over HTTPS, through the
// game's request wrapper and the download queue with 3 workers, each package checked and stored
// durably with the local list rewritten; beside a plain libcurl multi transfer of the same 30 files,
// at most 3 at once, each body stored the same durable way (Engine::AtomicFile: temporary file, flush,
// rename), in the same run. The throughput ratio is the cost of the queue, the wrapper and the list.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/contents/IResourceDownloadHost.h"
#include "assets/contents/ResourceDownloadManager.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Session.h"
#include "engine/core/Settings.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Loop.h"
#include "foundation/config/ApplicationVariables.h"
#include "foundation/data/Crypto.h"
#include "foundation/locator/DefaultContainer.h"
#include "framework/ApplicationManager.h"
#include "network/NetworkManager.h"
#include "network/config/BrevantGlobalDefine.h"
#include "network/config/EnvironmentDefine.h"
#include "support/FrameStepping.h"
#include "support/TempDir.h"
#include "support/TestServer.h"

namespace {

namespace fs = std::filesystem;
using Brevant::Core::Manager::ResourceDownloadManager;

constexpr int kFiles = 30;
constexpr std::size_t kFileBytes = 1024 * 1024;
// The baseline fills its first slots up to this number without looking at the file count, so it
// must not exceed kFiles.
constexpr int kTransfers = 3;

// The server with its published packages, the client's folders and the game's set-up, once. The session
// comes first: the server sets its certificate authority in the session it starts in.
struct Fixture {
    // Members are destroyed in reverse order, so the session also outlives the server and the
    // folder.
    Engine::Session session;
    TestSupport::TestServer server;
    TestSupport::TempDir folder{"brevant-bench-download"};
    std::vector<std::string> urls;

    Fixture() {
        Engine::Loop::BindMainThread();
        Engine::ApplicationFolders::RedirectForTests(folder.Path());
        // The domain override is set before the managers are created, so a manager that reads it
        // on creation already finds the local server.
        Engine::Settings::Override("environment.production.game_server_domain",
                                   "127.0.0.1:" + std::to_string(server.Port()));
        Brevant::Core::Manager::ApplicationManager::createGameManager();
        Brevant::Core::Manager::NetworkManager::Instance();
        // This has to come before GetResourceUrl, since the code below expects the base address to
        // begin with this server's contents URL.
        Brevant::Core::Config::EnvironmentDefine::Instance()->OnSyncResourceDomain(server.Url("/contents/"),
                                                                                   false);
        std::string base = Brevant::Core::Config::BrevantGlobalDefine::GetResourceUrl(
            Brevant::Core::Config::ResourceType::AssetBundle);
        nlohmann::json files = nlohmann::json::array();
        for (int i = 0; i < kFiles; ++i) {
            // Starting at 10,000,000 keeps the number at eight digits for every file (10000000 to
            // 10000029), so the texts passed to Encrypto are equally long.
            const std::string name = "item/" + Brevant::Common::Utility::Crypto::Encrypto(
                                                   "item" + std::to_string(10'000'000 + i) + ".dat");
            files.push_back({{"name", name}, {"size", kFileBytes}});
            // The full URL is put together here, while base is still whole; it is cut down to a
            // folder name after the loop.
            urls.push_back(base + name);
        }
        // Leaves only the folder that the publish command takes: a base of the contents URL
        // followed by "x/" becomes "x/" and then "x". Both steps cut by length without comparing
        // any text, so base must start with that URL and have at least one character after it.
        base.erase(0, server.Url("/contents/").size());
        base.pop_back();
        server.Command({{"cmd", "content_publish"}, {"folder", base}, {"files", files}});
    }

    fs::path destination(int i) const { return folder / ("plain-" + std::to_string(i) + ".bin"); }

    // The device as on a first start: no packages and no local list.
    void clearDevice() const {
        // Every published name starts with "item/", so removing this one folder clears all the
        // packages. Neither this call nor the removal of single files below fails on a missing
        // path, so the first iteration can run it too.
        fs::remove_all(ResourceDownloadManager::LocalAssetPath() + "/item");
        ResourceDownloadManager::CleanVersion();
        for (int i = 0; i < kFiles; ++i) {
            fs::remove(destination(i));
        }
    }
};

Fixture& fixture() {
    // Built on the first call, in whichever benchmark runs first and ahead of its timed loop, then
    // shared, so both fetch the same published files and either can run alone.
    static Fixture f;
    return f;
}

// The callers take false to mean that the condition never came true, and report an error.
bool stepUntil(const std::function<bool()>& condition) {
    return TestSupport::StepFramesUntil(condition, 1'000'000, 1.0f / 60.0f, 50);
}

void BM_DownloadAll(benchmark::State& state) {
    Fixture& f = fixture();
    ResourceDownloadManager& manager = ResourceDownloadManager::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing comes before Prepare, so that Prepare finds no local list and all 30 packages
        // are still to be fetched.
        f.clearDevice();
        bool prepared = false;
        manager.Prepare([&](std::uint64_t) { prepared = true; }, nullptr);
        if (!stepUntil([&] { return prepared; })) {
            state.SkipWithError("the list could not be read");
            break;
        }
        state.ResumeTiming();
        bool ended = false;
        bool completed = false;
        // Only the first callback sets completed. The other two set ended alone, so an
        // unsuccessful run stops the stepping at once and is then told apart by completed still
        // being false.
        manager.DownloadAll([&] { ended = completed = true; }, nullptr, [&] { ended = true; },
                            [&] { ended = true; });
        if (!stepUntil([&] { return ended; }) || !completed) {
            state.SkipWithError("a download failed");
            break;
        }
    }
    // Five full iterations count 5 * 30 * 1 MiB, which is 150 MiB.
    state.SetBytesProcessed(state.iterations() * kFiles * static_cast<std::int64_t>(kFileBytes));
}

// libcurl hands over a body in pieces without a terminating zero, hence the append by length.
// Returning anything but the full length would make it abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

void BM_Baseline_CurlMultiThreeAtOnce(benchmark::State& state) {
    Fixture& f = fixture();
    // Read after fixture(), because starting the server is what sets the certificate authority.
    const std::string caFile = Engine::Settings::GetOr("tls.ca_file", "");
    for (auto _ : state) {
        state.PauseTiming();
        f.clearDevice();
        state.ResumeTiming();
        CURLM* multi = curl_multi_init();
        // Sized once and not resized while transfers run: each handle keeps a pointer to its own
        // string, which a reallocation would leave dangling.
        std::vector<std::string> bodies(kFiles);
        int next = 0;
        int running = 0;
        int failures = 0;
        // Starts the transfer of file number next. It does no bounds check, so callers make sure
        // that next is below kFiles.
        auto add = [&] {
            CURL* easy = curl_easy_init();
            curl_easy_setopt(easy, CURLOPT_URL, f.urls[next].c_str());
            curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collect);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &bodies[next]);
            // The file number itself travels in the pointer value, which is never dereferenced.
            // Transfers can finish in any order, and this number leads back to the right body and
            // destination.
            curl_easy_setopt(easy, CURLOPT_PRIVATE,
                             reinterpret_cast<char*>(static_cast<std::intptr_t>(next)));
            curl_multi_add_handle(multi, easy);
            ++next;
        };
        while (next < kTransfers) {
            add();
        }
        // Counts the transfers added and not yet collected. It stays at 3 while files remain, as
        // each finished one is replaced, then falls to 0 after the thirtieth has started.
        int active = kTransfers;
        while (active > 0) {
            curl_multi_perform(multi, &running);
            int left = 0;
            // One perform call can finish several transfers, so the messages are read until none
            // is left.
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) {
                    continue;
                }
                char* index = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &index);
                const auto i = static_cast<int>(reinterpret_cast<std::intptr_t>(index));
                // The size is checked as well as the result, because libcurl reports CURLE_OK for
                // an HTTP error page too unless told otherwise.
                failures += message->data.result == CURLE_OK && bodies[i].size() == kFileBytes ? 0 : 1;
                Engine::AtomicFile::Write(f.destination(i), bodies[i]);
                curl_multi_remove_handle(multi, message->easy_handle);
                curl_easy_cleanup(message->easy_handle);
                --active;
                if (next < kFiles) {
                    add();
                    ++active;
                }
            }
            // Waits at most 50 ms for socket activity instead of spinning. After the last transfer
            // there is nothing to wait for, and a wait would only add to the measured time.
            if (active > 0) {
                curl_multi_poll(multi, nullptr, 0, 50, nullptr);
            }
        }
        curl_multi_cleanup(multi);
        if (failures > 0) {
            state.SkipWithError("a transfer failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * kFiles * static_cast<std::int64_t>(kFileBytes));
}

}  // namespace

// Real time is used because much of a download is spent waiting, which CPU time would leave out of
// the throughput.
BENCHMARK(BM_DownloadAll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Baseline_CurlMultiThreeAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

BENCHMARK_MAIN();
