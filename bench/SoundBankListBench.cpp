// The device's sound bank list, rewritten whole after each bank saved: 300 banks saved one after
// another, each followed by the list's rewrite through the device file store (a fresh key, the key file
// rewritten, the list encrypted through a flushed temporary file and moved into place). Beside it in the
// same run: BasicCrypto's encryption of the same 300 texts alone, and the same encryption followed by one
// plain durable write of each text, the least an encrypted file that must survive a power loss needs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets/contents/FileManager.h"
#include "assets/sound/SoundHashList.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Session.h"
#include "engine/device/ApplicationFolders.h"
#include "engine/loop/Loop.h"
#include "foundation/data/BasicCrypto.h"
#include "support/TempDir.h"

namespace {

using Brevant::Core::Manager::FileManager;
using Brevant::Core::Manager::SoundHashList;

constexpr int kBanks = 300;
constexpr const char* kKey = "Bench0SoundKey16";

struct World {
    Engine::Session session;
    TestSupport::TempDir folder{"brevant-bench-sound-list"};
    std::vector<std::string> names;
    // The list's text after each save: one more bank carries its hash.
    std::vector<std::string> texts;

    World() {
        Engine::Loop::BindMainThread();
        Engine::ApplicationFolders::RedirectForTests(folder.Path());
        FileManager::Startup();
        for (int i = 0; i < kBanks; ++i) {
            names.push_back("voice/Member" + std::to_string(10000000 + i) + ".acb");
        }
        for (int saved = 1; saved <= kBanks; ++saved) {
            std::string text;
            for (int i = 0; i < kBanks; ++i) {
                SoundHashList::AppendLine(text, names[static_cast<std::size_t>(i)],
                                          i < saved ? "5f1e0c3a9b7d2e4f6a8c0b1d3e5f7a9c" : "");
            }
            texts.push_back(std::move(text));
        }
    }
};

World& world() {
    static World w;
    return w;
}

void ListRewriteAfterEachOf300Saves(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        for (const std::string& text : w.texts) {
            benchmark::DoNotOptimize(SoundHashList::WriteDeviceList(text));
        }
    }
}
BENCHMARK(ListRewriteAfterEachOf300Saves)->Unit(benchmark::kMillisecond);

void BaselineBasicCryptoOfTheSameTexts(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        for (const std::string& text : w.texts) {
            benchmark::DoNotOptimize(Solvane::Crypto::BasicCrypto::Encrypt(kKey, text));
        }
    }
}
BENCHMARK(BaselineBasicCryptoOfTheSameTexts)->Unit(benchmark::kMillisecond);

void BaselineBasicCryptoAndOneDurableWrite(benchmark::State& state) {
    World& w = world();
    const std::string path = (w.folder.Path() / "plain-list").string();
    for (auto _ : state) {
        for (const std::string& text : w.texts) {
            const std::vector<std::uint8_t> sealed = Solvane::Crypto::BasicCrypto::Encrypt(kKey, text);
            Engine::AtomicFile::Write(
                path, std::string_view(reinterpret_cast<const char*>(sealed.data()), sealed.size()));
        }
    }
}
BENCHMARK(BaselineBasicCryptoAndOneDurableWrite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
