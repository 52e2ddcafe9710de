// The typed loaders' pump, beside baselines measured in the same run:
// - the pump over the 57 loaders, all idle, as every physics step runs it, beside a plain loop of 57
//   empty-queue tests (the target: at most twice the baseline, and no allocation);
// - 100 requests for one open package, all served in one pump step, beside taking the texture 100 times
//   straight from the package cache;
// - 100 requests for 100 unopened packages on one loader, the frames they take (at most one new open
//   per step, each open starting at the next frame), beside the 100 steps of one open a step.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetManager.h"
#include "assets/contents/ResourceDownloadManager.h"
#include "assets/loaders/AssetPackageCache.h"
#include "assets/loaders/LoaderPaths.h"
#include "assets/loaders/catalog/ItemIconTexture.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/Session.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/CompositeFormat.h"
#include "support/AllocationReport.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"
#include "support/TexturePackage.h"

namespace {

namespace fs = std::filesystem;
using Brevant::Core::Manager::AssetManager;
using Brevant::Core::Manager::AssetPackageCache;
using Brevant::Core::Manager::ItemIconTexture;
using TexturePtr = std::shared_ptr<Engine::Texture>;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRequests = 100;

// A run of the client with the asset manager bound on its root object and item icons 1 to 100 on the
// device, each a package of its own.
struct Client {
    Client() {
        Engine::Loop::BindMainThread();
        Engine::ApplicationFolders::RedirectForTests(folder.Path());
        Engine::Time::SetFixedDeltaTime(kFrame);
        assets = Engine::SceneObject::Create("root")->AddComponent<AssetManager>();
        assets->Init();
        const std::vector<std::uint8_t> png =
            Engine::Texture(8, 8, Engine::Color32{200, 80, 40, 255}).EncodeToPng();
        for (int id = 1; id <= kRequests; ++id) {
            const std::string name = Solvane::CompositeFormat::Format("item{0:00000000}", id);
            const std::vector<std::uint8_t> bytes = BenchSupport::TexturePackage(name, png);
            TestSupport::WriteFile(Brevant::Core::Manager::LoaderPaths::DevicePath("item", name),
                                   std::string(bytes.begin(), bytes.end()));
        }
    }
    // Steps frames, letting the pool's opens finish between them, until the condition holds; the frames.
    int framesUntil(const std::function<bool()>& condition) {
        int frames = 0;
        while (!condition() && frames < 10'000) {
            Engine::AssetPackage::WaitForOpens(1000);
            Engine::Loop::Step(kFrame);
            ++frames;
        }
        return frames;
    }
    void open(int id) {
        bool answered = false;
        assets->ItemIcon()->loadAsset(id, [&](const TexturePtr&) { answered = true; });
        framesUntil([&] { return answered; });
    }

    Engine::Session session;
    TestSupport::TempDir folder{"brevant-bench-loaders"};
    AssetManager* assets = nullptr;
};

void PumpOf57IdleLoaders(benchmark::State& state) {
    Client client;
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        client.assets->Pump();
        benchmark::ClobberMemory();
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(PumpOf57IdleLoaders);

// The plain form of the same tests: 57 empty queues, each asked whether it holds anything.
void BaselinePlainLoopOf57EmptyQueueTests(benchmark::State& state) {
    std::vector<std::unique_ptr<std::deque<int>>> queues;
    for (int i = 0; i < 57; ++i) {
        queues.push_back(std::make_unique<std::deque<int>>());
    }
    int busy = 0;
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        for (const auto& queue : queues) {
            if (!queue->empty()) {
                ++busy;
            }
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(busy);
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BaselinePlainLoopOf57EmptyQueueTests);

void HundredRequestsForAnOpenPackageInOneStep(benchmark::State& state) {
    Client client;
    client.open(1);
    ItemIconTexture* icons = client.assets->ItemIcon();
    int served = 0;
    const std::function<void(const TexturePtr&)> count = [&](const TexturePtr& texture) {
        served += texture ? 1 : 0;
    };
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            icons->loadAsset(1, count);
        }
        client.assets->Pump();
    }
    if (served != kRequests * static_cast<int>(state.iterations())) {
        state.SkipWithError("not every request was served in its step");
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}
BENCHMARK(HundredRequestsForAnOpenPackageInOneStep);

void BaselineHundredTakesFromThePackageCache(benchmark::State& state) {
    Client client;
    client.open(1);
    const std::string path = Brevant::Core::Manager::LoaderPaths::DevicePath("item", "item00000001");
    AssetPackageCache& cache = client.assets->Cache(AssetManager::CacheCategory::Texture);
    int served = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            served +=
                cache.GetCache<Engine::Texture>(AssetPackageCache::LoadType::DLCaches, path, "item00000001")
                    ? 1
                    : 0;
        }
    }
    benchmark::DoNotOptimize(served);
    state.SetItemsProcessed(state.iterations() * kRequests);
}
BENCHMARK(BaselineHundredTakesFromThePackageCache);

// Steps a fresh client until the 100 requests that `start` makes are answered, each iteration; the
// frames per request as "frames_per_request".
void framesPerRequest(benchmark::State& state, const std::function<void(Client&, int& answered)>& start) {
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto client = std::make_unique<Client>();
        state.ResumeTiming();
        int answered = 0;
        start(*client, answered);
        frames += client->framesUntil([&] { return answered == kRequests; });
        state.PauseTiming();
        client.reset();
        state.ResumeTiming();
    }
    state.counters["frames_per_request"] =
        benchmark::Counter(frames / kRequests, benchmark::Counter::kAvgIterations);
}

// One new open starts per step, so about one frame per request.
void HundredUncachedRequestsOnOneLoader(benchmark::State& state) {
    framesPerRequest(state, [](Client& client, int& answered) {
        for (int id = 1; id <= kRequests; ++id) {
            client.assets->ItemIcon()->loadAsset(id, [&answered](const TexturePtr&) { ++answered; });
        }
    });
}
BENCHMARK(HundredUncachedRequestsOnOneLoader)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same 100 packages opened through the package cache with no limit per step: every open starts at
// the next frame.
void BaselineHundredOpensStartedTogether(benchmark::State& state) {
    framesPerRequest(state, [](Client& client, int& answered) {
        AssetPackageCache& cache = client.assets->Cache(AssetManager::CacheCategory::Texture);
        for (int id = 1; id <= kRequests; ++id) {
            const std::string name = Solvane::CompositeFormat::Format("item{0:00000000}", id);
            client.assets->StartRoutine(cache.LoadAsset<Engine::Texture>(
                AssetPackageCache::LoadType::DLCaches,
                Brevant::Core::Manager::LoaderPaths::DevicePath("item", name), name,
                [&answered](const TexturePtr&) { ++answered; }));
        }
    });
}
BENCHMARK(BaselineHundredOpensStartedTogether)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
