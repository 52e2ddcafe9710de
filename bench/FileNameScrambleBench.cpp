// Scrambling 1,000 content names into their file names, beside looking the same 1,000 names up in a plain
// hash map of precomputed file names: what a cache of scrambled names would save.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/data/Crypto.h"

namespace {

std::vector<std::string> names() {
    std::vector<std::string> result;
    for (int i = 0; i < 1000; ++i) {
        result.push_back("Character/SprawlPict/member" + std::to_string(10000000 + i * 37) + ".dat");
    }
    return result;
}

void ScrambleThousandNames(benchmark::State& state) {
    std::vector<std::string> all = names();
    for (auto _ : state) {
        for (const std::string& name : all) {
            benchmark::DoNotOptimize(Brevant::Common::Utility::Crypto::Encrypto(name));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(all.size()));
}
BENCHMARK(ScrambleThousandNames);

void BaselineHashMapThousandNames(benchmark::State& state) {
    std::vector<std::string> all = names();
    std::unordered_map<std::string, std::string> files;
    for (const std::string& name : all) {
        files.emplace(name, Brevant::Common::Utility::Crypto::Encrypto(name));
    }
    for (auto _ : state) {
        for (const std::string& name : all) {
            benchmark::DoNotOptimize(std::string(files.find(name)->second));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(all.size()));
}
BENCHMARK(BaselineHashMapThousandNames);

}  // namespace

BENCHMARK_MAIN();
