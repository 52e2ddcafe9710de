// The content lists without the network, each beside a plain baseline in the same run:
// - Prepare over a server list of 1,000, 10,000 and 20,000 lines with a matching local list (read 50
//   lines a frame, whole frames stepped), beside a plain split of the same text into a hash map that
//   the local list's records are then looked up in. The frames it took are counted.
// - 300 stores of a 256 KiB and of a 1 MiB package into a list of 1,000 (checksum, durable write, local
//   list rewritten through a temporary file),
//   beside the durable write of the same package alone (Engine::AtomicFile: temporary file, flush,
//   rename), which every store needs at the least.
// - The progress of 1,000 queued jobs reporting 10 times each through the download queue, beside a
//   running sum and beside the sum over every job that a report would cost without one.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/contents/DownloadManager.h"
#include "assets/contents/IResourceDownloadHost.h"
#include "assets/contents/LocalAssetList.h"
#include "assets/contents/ResourceDownloadManager.h"
#include "engine/assets/AssetPackageFormat.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Crc32.h"
#include "engine/core/Session.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Loop.h"
#include "foundation/config/ApplicationVariables.h"
#include "foundation/locator/DefaultContainer.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Brevant::Core::Manager::DownloadManager;
using Brevant::Core::Manager::IResourceDownloadHost;
using Brevant::Core::Manager::LocalAssetList;
using Brevant::Core::Manager::ResourceDownloadManager;
using Bytes = IResourceDownloadHost::Bytes;

constexpr float kFrame = 1.0f / 60.0f;

// Answers every download at once: the server list for "v0", the package for anything else. The
// callbacks of the last request are kept, for a caller that reports progress itself.
class InstantHost : public IResourceDownloadHost {
public:
    std::string GetResourceUrl(Brevant::Core::Config::ResourceType) override { return "bench://content/"; }
    void RequestDownloadByCdn(std::string url, BodyCallback onSuccess, ProgressCallback onProgress, Action,
                              Action) override {
        if (holdRequests) {
            held = {std::move(onSuccess), std::move(onProgress)};
            return;
        }
        onSuccess(url.ends_with("/v0") ? list : package);
    }
    void RequestDownloadToFileByCdn(std::string, Brevant::Http::DownloadTarget target, BodyCallback onSuccess,
                                    ProgressCallback, Action) override {
        Engine::AtomicFile::WriteUnflushed(target.file, IResourceDownloadHost::AsText(package));
        onSuccess({});
    }
    void OpenOkDialog(std::string, Action) override {}
    void LogoutToTitle() override {}

    Bytes list;
    Bytes package;
    bool holdRequests = false;
    struct Held {
        BodyCallback onSuccess;
        ProgressCallback onProgress;
    } held;
};

// A session, a world and a cache folder of their own for the whole program.
struct World {
    Engine::Session session;
    TestSupport::TempDir folder{"brevant-bench-content"};
    std::shared_ptr<InstantHost> host = std::make_shared<InstantHost>();

    World() {
        Engine::Loop::BindMainThread();
        Engine::ApplicationFolders::RedirectForTests(folder.Path());
        Solvane::Common::DefaultContainer::Bind<IResourceDownloadHost>(host);
    }
};

World& world() {
    static World w;
    return w;
}

std::string packageName(std::size_t i) {
    std::string digits = std::to_string(1'000'000'000 + i);
    std::string hex;
    for (char c : digits + ".dat") {
        static constexpr char kHex[] = "0123456789abcdef";
        hex += kHex[(c >> 4) & 0xF];
        hex += kHex[c & 0xF];
    }
    // One package in ten belongs to the start-up set, as with a game's many card pictures.
    return (i % 10 == 0 ? "item/" : "cardbig/") + hex;
}

std::string hashOf(std::size_t i) {
    return std::string(56, 'a') + std::to_string(10'000'000 + i);
}

// The server list of n packages and a local list that has each of them stored.
void writeLists(std::size_t n) {
    std::string text;
    std::string local;
    for (std::size_t i = 0; i < n; ++i) {
        text += packageName(i) + "," + hashOf(i) + "," + std::to_string(1000 + i) + "\n";
        LocalAssetList::AppendRecord(local, packageName(i), hashOf(i));
    }
    world().host->list.assign(text.begin(), text.end());
    LocalAssetList::Replace(ResourceDownloadManager::LocalCRCPath(), local);
}

void BM_PrepareParseAndDiff(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    World& w = world();
    writeLists(n);
    std::int64_t frames = 0;
    for (auto _ : state) {
        bool done = false;
        ResourceDownloadManager::Instance().Prepare([&](std::uint64_t) { done = true; }, nullptr);
        while (!done) {
            Engine::Loop::StepFrames(1, kFrame);
            ++frames;
        }
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    static_cast<void>(w);
}

void BM_Baseline_SplitIntoHashMap(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    writeLists(n);
    const std::string_view text(reinterpret_cast<const char*>(world().host->list.data()),
                                world().host->list.size());
    for (auto _ : state) {
        struct Entry {
            std::string hash;
            std::uint64_t size = 0;
        };
        std::unordered_map<std::string, Entry> map;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            const std::string_view line = text.substr(start, end - start);
            const std::size_t a = line.find(',');
            const std::size_t b = line.find(',', a + 1);
            Entry entry{std::string(line.substr(a + 1, b - a - 1))};
            std::from_chars(line.data() + b + 1, line.data() + line.size(), entry.size);
            map.insert_or_assign(std::string(line.substr(0, a)), std::move(entry));
            start = end + 1;
        }
        std::size_t matching = 0;
        const std::string bytes = LocalAssetList::Read(ResourceDownloadManager::LocalCRCPath()).value();
        const std::vector<LocalAssetList::Record> records = LocalAssetList::Parse(bytes).value();
        for (const LocalAssetList::Record& record : records) {
            auto found = map.find(std::string(record.name));
            matching += found != map.end() && found->second.hash == record.hash ? 1 : 0;
        }
        benchmark::DoNotOptimize(matching);
    }
}

Bytes makePackage(std::size_t size) {
    Bytes bytes(Engine::AssetPackageFormat::Magic.begin(), Engine::AssetPackageFormat::Magic.end());
    const std::string_view name = "fill";
    const std::size_t index = 2 + name.size() + 8;
    const std::size_t data =
        size - Engine::AssetPackageFormat::HeaderSize - index - Engine::AssetPackageFormat::ChecksumSize;
    auto little = [&](std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    little(Engine::AssetPackageFormat::Version, 2);
    little(1, 2);
    bytes.push_back(5);
    bytes.push_back(static_cast<std::uint8_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    little(static_cast<std::uint32_t>(Engine::AssetPackageFormat::HeaderSize + index), 4);
    little(static_cast<std::uint32_t>(data), 4);
    for (std::size_t i = 0; i < data; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(i * 37 + 11));
    }
    little(Engine::Crc32::Of(bytes), 4);
    return bytes;
}

constexpr int kStores = 300;

void BM_StoreIntoAListOf1000(benchmark::State& state) {
    const auto packageBytes = static_cast<std::size_t>(state.range(0));
    World& w = world();
    writeLists(1000);
    w.host->package = makePackage(packageBytes);
    ResourceDownloadManager& manager = ResourceDownloadManager::Instance();
    bool ready = false;
    manager.Prepare([&](std::uint64_t) { ready = true; }, nullptr);
    while (!ready) {
        Engine::Loop::StepFrames(1, kFrame);
    }
    // The list above gives each package a size of its own; these stores bring the package's size.
    std::string text;
    for (std::size_t i = 0; i < 1000; ++i) {
        text += packageName(i) + "," + hashOf(i) + "," + std::to_string(packageBytes) + "\n";
    }
    w.host->list.assign(text.begin(), text.end());
    ready = false;
    manager.Prepare([&](std::uint64_t) { ready = true; }, nullptr);
    while (!ready) {
        Engine::Loop::StepFrames(1, kFrame);
    }
    int failures = 0;
    for (auto _ : state) {
        for (int i = 0; i < kStores; ++i) {
            manager.Download(
                Brevant::Core::Config::ResourceType::AssetBundle, packageName(static_cast<std::size_t>(i)),
                nullptr, nullptr, [&] { ++failures; }, nullptr);
        }
    }
    if (failures > 0) {
        state.SkipWithError("a store failed");
    }
    state.SetBytesProcessed(state.iterations() * kStores * static_cast<std::int64_t>(packageBytes));
}

void BM_Baseline_DurableWriteAlone(benchmark::State& state) {
    const auto packageBytes = static_cast<std::size_t>(state.range(0));
    const Bytes package = makePackage(packageBytes);
    const fs::path folder = world().folder / "baseline";
    fs::create_directories(folder);
    for (auto _ : state) {
        for (int i = 0; i < kStores; ++i) {
            Engine::AtomicFile::Write(
                folder / std::to_string(i),
                std::string_view(reinterpret_cast<const char*>(package.data()), package.size()));
        }
    }
    state.SetBytesProcessed(state.iterations() * kStores * static_cast<std::int64_t>(packageBytes));
}

constexpr std::size_t kJobs = 1000;
constexpr int kReports = 10;

// One worker: each job reports ten fractions, then its body, and the worker starts the next.
void BM_ProgressOfQueuedJobs(benchmark::State& state) {
    World& w = world();
    DownloadManager& queue = DownloadManager::Instance();
    std::uint64_t reported = 0;
    float last = 0;
    w.host->holdRequests = true;
    const Bytes empty;
    for (auto _ : state) {
        for (std::size_t i = 0; i < kJobs; ++i) {
            queue.Enqueue(
                "bench://content/item/" + std::to_string(i), 1000 + i, nullptr,
                [&](std::uint64_t total, std::uint64_t done) {
                    last = static_cast<float>(done) / static_cast<float>(total);
                    ++reported;
                },
                nullptr);
        }
        queue.StartDownload(1, nullptr);
        for (std::size_t i = 0; i < kJobs; ++i) {
            InstantHost::Held job = std::move(w.host->held);
            for (int r = 1; r <= kReports; ++r) {
                job.onProgress(static_cast<float>(r) / kReports);
            }
            job.onSuccess(empty);
        }
    }
    w.host->holdRequests = false;
    benchmark::DoNotOptimize(last);
    state.SetItemsProcessed(static_cast<std::int64_t>(reported));
}

struct PlainJob {
    std::uint64_t size;
    std::uint64_t done = 0;
};

std::vector<PlainJob> plainJobs() {
    std::vector<PlainJob> jobs;
    for (std::size_t i = 0; i < kJobs; ++i) {
        jobs.push_back({1000 + i});
    }
    return jobs;
}

// Each job reports ten fractions and then its end, as a transfer does; sumAfter gives the run's done
// bytes once a job's own have changed, from the jobs and a running sum kept beside them.
template <class SumAfter>
void reportEveryJob(benchmark::State& state, const SumAfter& sumAfter) {
    std::int64_t reported = 0;
    for (auto _ : state) {
        std::vector<PlainJob> jobs = plainJobs();
        std::uint64_t total = 0;
        for (const PlainJob& job : jobs) {
            total += job.size;
        }
        std::uint64_t running = 0;
        for (PlainJob& job : jobs) {
            for (int r = 1; r <= kReports + 1; ++r) {
                const auto done = static_cast<std::uint64_t>(
                    static_cast<float>(job.size) * std::min(1.0f, static_cast<float>(r) / kReports));
                running += done - job.done;
                job.done = done;
                float fraction = static_cast<float>(sumAfter(jobs, running)) / static_cast<float>(total);
                benchmark::DoNotOptimize(fraction);
                ++reported;
            }
        }
    }
    state.SetItemsProcessed(reported);
}

void BM_Baseline_RunningSum(benchmark::State& state) {
    reportEveryJob(state, [](const std::vector<PlainJob>&, std::uint64_t running) { return running; });
}

void BM_Baseline_SumOverEveryJobPerReport(benchmark::State& state) {
    reportEveryJob(state, [](const std::vector<PlainJob>& jobs, std::uint64_t) {
        std::uint64_t sum = 0;
        for (const PlainJob& job : jobs) {
            sum += job.done;
        }
        return sum;
    });
}

}  // namespace

BENCHMARK(BM_PrepareParseAndDiff)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_SplitIntoHashMap)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreIntoAListOf1000)
    ->Arg(256 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_Baseline_DurableWriteAlone)
    ->Arg(256 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_ProgressOfQueuedJobs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_RunningSum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_SumOverEveryJobPerReport)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
