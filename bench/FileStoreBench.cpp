// The game's device file store, each figure beside a baseline in the same run:
// - a 64 KiB encrypted write (a fresh key, the data through a flushed temporary file, the key file
//   rewritten, the data moved into place), beside BasicCrypto's encryption of the same bytes followed by
//   one plain durable write of them, the least an encrypted file needs;
// - the same 64 KiB written plainly through the store, beside the plain durable write alone;
// - the frames and the time to clear a User folder of 1,000 files (one deleted file a frame), beside the
//   client library's synchronous clear of the same folder.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/contents/FileManager.h"
#include "engine/core/Session.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Loop.h"
#include "foundation/data/BasicCrypto.h"
#include "foundation/data/FileManager.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using Brevant::Core::Manager::FileManager;
using DataType = FileManager::DataType;

constexpr std::size_t kDataBytes = 64 * 1024;
constexpr int kFiles = 1000;

struct World {
    Engine::Session session;
    TestSupport::TempDir folder{"brevant-bench-files"};
    std::vector<std::uint8_t> data = std::vector<std::uint8_t>(kDataBytes);

    World() {
        Engine::Loop::BindMainThread();
        Engine::ApplicationFolders::RedirectForTests(folder.Path());
        for (std::size_t i = 0; i < data.size(); ++i) {
            data[i] = static_cast<std::uint8_t>(i * 131);
        }
        FileManager::Startup();
    }
};

World& world() {
    static World w;
    return w;
}

std::string userPath(const std::string& name) {
    return FileManager::persistentDataPath() + FileManager::UserDataPath + name;
}

void EncryptedWrite64KiB(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        benchmark::DoNotOptimize(FileManager::WriteBinary(DataType::User, "sealed.bin", w.data, true));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kDataBytes));
}
BENCHMARK(EncryptedWrite64KiB)->UseRealTime();

void BaselineBasicCryptoAndPlainWrite64KiB(benchmark::State& state) {
    World& w = world();
    const std::string path = userPath("baseline.bin");
    for (auto _ : state) {
        const auto sealed = Solvane::Crypto::BasicCrypto::Encrypt("k3Y~(q)Z9.a!b#c$", w.data);
        Solvane::FileManager::FileManager::WriteBinary(path, sealed);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kDataBytes));
}
BENCHMARK(BaselineBasicCryptoAndPlainWrite64KiB)->UseRealTime();

void PlainWrite64KiB(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        benchmark::DoNotOptimize(FileManager::WriteBinary(DataType::User, "plain.bin", w.data, false));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kDataBytes));
}
BENCHMARK(PlainWrite64KiB)->UseRealTime();

void BaselineDurableWrite64KiB(benchmark::State& state) {
    World& w = world();
    const std::string path = userPath("durable.bin");
    for (auto _ : state) {
        Solvane::FileManager::FileManager::WriteBinary(path, w.data);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kDataBytes));
}
BENCHMARK(BaselineDurableWrite64KiB)->UseRealTime();

void fillUserFolder() {
    const fs::path folder = userPath("clear");
    for (int i = 0; i < kFiles; ++i) {
        TestSupport::WriteFile(folder / ("sub" + std::to_string(i % 10)) / ("f" + std::to_string(i)), "x");
    }
}

void ClearThousandFilesOverFrames(benchmark::State& state) {
    world();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fillUserFolder();
        state.ResumeTiming();
        bool ended = false;
        FileManager::DeleteAllFilesInDirectoryAsync(
            DataType::User, [&] { ended = true; }, "clear");
        frames = 0;
        while (!ended) {
            Engine::Loop::Step(1.0f / 60.0f);
            ++frames;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(ClearThousandFilesOverFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

void BaselineSynchronousClearOfThousandFiles(benchmark::State& state) {
    world();
    for (auto _ : state) {
        state.PauseTiming();
        fillUserFolder();
        state.ResumeTiming();
        Solvane::FileManager::FileManager::DeleteAllFilesInDirectory(userPath("clear"));
    }
    state.counters["frames"] = 1;
}
BENCHMARK(BaselineSynchronousClearOfThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
