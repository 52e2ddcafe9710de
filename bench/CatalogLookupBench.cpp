// A label lookup in a 10,000-entry message catalog, beside the same lookup in a plain hash map of the
// same texts: the ratio is the catalog's own overhead.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/text/MessageCatalog.h"

namespace {

constexpr int kEntries = 10000;

const Solvane::Localize::MessageCatalog& catalog() {
    static const auto loaded = Solvane::Localize::MessageCatalog::FromFile(BREVANT_BENCH_CATALOG);
    return loaded;
}

std::vector<std::string> labels() {
    std::vector<std::string> result;
    for (int i = 0; i < kEntries; ++i) {
        // A stride through the catalog, so that successive lookups do not hit neighbouring entries.
        result.push_back("Bench_" + std::to_string((i * 7919) % kEntries));
    }
    return result;
}

void CatalogGetString(benchmark::State& state) {
    const auto& texts = catalog();
    std::vector<std::string> keys = labels();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(texts.GetString(keys[i++ % keys.size()]));
    }
}
BENCHMARK(CatalogGetString);

void CatalogGetStringWithArgument(benchmark::State& state) {
    const auto& texts = catalog();
    std::vector<std::string> keys = labels();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(texts.GetString(keys[i++ % keys.size()], 42));
    }
}
BENCHMARK(CatalogGetStringWithArgument);

void BaselineHashMapLookup(benchmark::State& state) {
    std::unordered_map<std::string, std::string> texts;
    for (int i = 0; i < kEntries; ++i) {
        texts.emplace("Bench_" + std::to_string(i), catalog().GetString("Bench_" + std::to_string(i)));
    }
    std::vector<std::string> keys = labels();
    size_t i = 0;
    for (auto _ : state) {
        auto it = texts.find(keys[i++ % keys.size()]);
        benchmark::DoNotOptimize(std::string(it->second));
    }
}
BENCHMARK(BaselineHashMapLookup);

}  // namespace

BENCHMARK_MAIN();
