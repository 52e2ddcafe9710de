// The cache clear, beside a baseline in the same run: the whole clear (AssetsDeleter::Start and its
// steps over frames) of a cache folder holding 1,000 downloaded files in 10 folders, with the frames it
// takes counted, frames run back to back; beside removing the same files at once, in one call, on the
// calling thread. Of the clear's frames (some 300), the downloaded files take 51, 20 a frame; the master
// tables' drops take most of the rest, one table at a time, each waiting some frames for the database
// worker; the versions' reset takes 6.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "assets/contents/ResourceDownloadManager.h"
#include "assets/reset/AssetsDeleter.h"
#include "engine/core/Session.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Loop.h"
#include "framework/ApplicationManager.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using Brevant::Core::Manager::ResourceDownloadManager;

constexpr int kFiles = 1000;

struct World {
    Engine::Session session;
    TestSupport::TempDir folder{"brevant-bench-clear"};

    World() {
        Engine::Loop::BindMainThread();
        Engine::ApplicationFolders::RedirectForTests(folder.Path());
        Brevant::Core::Manager::ApplicationManager::createGameManager();
    }
};

World& world() {
    static World w;
    return w;
}

fs::path cacheFolder(int i) {
    return fs::path(ResourceDownloadManager::LocalAssetPath()) / ("item" + std::to_string(i % 10));
}

void fillCache() {
    for (int i = 0; i < kFiles; ++i) {
        TestSupport::WriteFile(cacheFolder(i) / ("f" + std::to_string(i)), "x");
    }
}

void ClearThousandCacheFilesOverFrames(benchmark::State& state) {
    world();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fillCache();
        state.ResumeTiming();
        bool ended = false;
        Brevant::Core::Utility::AssetsDeleter::Start([&ended](bool) { ended = true; });
        frames = 0;
        while (!ended) {
            Engine::Loop::Step(1.0f / 60.0f);
            ++frames;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(ClearThousandCacheFilesOverFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

void BaselineRemoveThousandCacheFilesAtOnce(benchmark::State& state) {
    world();
    for (auto _ : state) {
        state.PauseTiming();
        fillCache();
        state.ResumeTiming();
        for (int folder = 0; folder < 10; ++folder) {
            fs::remove_all(cacheFolder(folder));
        }
    }
    state.counters["frames"] = 1;
}
BENCHMARK(BaselineRemoveThousandCacheFilesAtOnce)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
