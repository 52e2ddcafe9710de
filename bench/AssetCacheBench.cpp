// 100,000 mixed operations (Get 60%, Add 30%, Remove 10%, over 128 keys) on a least-recently-used cache of
// capacity 64, beside the plain hash-map-and-list LRU every such cache is built on, in the same run:
// - MCLRUCache with the memory collection locked: the cache itself (its items, disposal hook and dump
//   order), which the target of at most twice the baseline is about;
// - MCLRUCache as the program runs it, forcing a memory collection at every eviction and removal.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <list>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "assets/loaders/MCLRUCache.h"
#include "engine/core/Session.h"

namespace {

constexpr std::size_t kOperations = 100'000;
constexpr std::uint32_t kCapacity = 64;
constexpr int kKeys = 128;

enum class Op { Get, Add, Remove };

struct Step {
    Op op;
    int key;
};

const std::vector<std::string>& keys() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        for (int i = 0; i < kKeys; ++i) {
            made.push_back("skillcutin/" + std::to_string(100'000'000 + i * 7919));
        }
        return made;
    }();
    return names;
}

const std::vector<Step>& steps() {
    static const std::vector<Step> sequence = [] {
        std::mt19937 random(23);
        std::uniform_int_distribution<int> kind(0, 9);
        std::uniform_int_distribution<int> key(0, kKeys - 1);
        std::vector<Step> made;
        made.reserve(kOperations);
        for (std::size_t i = 0; i < kOperations; ++i) {
            const int k = kind(random);
            made.push_back({k < 6 ? Op::Get : k < 9 ? Op::Add : Op::Remove, key(random)});
        }
        return made;
    }();
    return sequence;
}

// The baseline: a list in use order and a map of its positions, nothing more.
class PlainLru {
public:
    explicit PlainLru(std::size_t capacity) : capacity_(capacity) {}
    int Get(const std::string& key) {
        auto found = map_.find(key);
        if (found == map_.end()) {
            return 0;
        }
        list_.splice(list_.end(), list_, found->second);
        return found->second->second;
    }
    void Add(const std::string& key, int value) {
        Remove(key);
        if (list_.size() >= capacity_) {
            map_.erase(list_.front().first);
            list_.pop_front();
        }
        list_.emplace_back(key, value);
        map_[key] = std::prev(list_.end());
    }
    void Remove(const std::string& key) {
        auto found = map_.find(key);
        if (found != map_.end()) {
            list_.erase(found->second);
            map_.erase(found);
        }
    }

private:
    std::size_t capacity_;
    std::list<std::pair<std::string, int>> list_;
    std::unordered_map<std::string, std::list<std::pair<std::string, int>>::iterator> map_;
};

template <class Cache, class Remove>
void run(benchmark::State& state, Cache& cache, Remove remove) {
    for (auto _ : state) {
        int sum = 0;
        for (const Step& step : steps()) {
            const std::string& key = keys()[static_cast<std::size_t>(step.key)];
            switch (step.op) {
                case Op::Get:
                    sum += cache.Get(key);
                    break;
                case Op::Add:
                    cache.Add(key, step.key);
                    break;
                case Op::Remove:
                    remove(cache, key);
                    break;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kOperations));
}

void BaselineHashMapAndListLru(benchmark::State& state) {
    PlainLru cache(kCapacity);
    run(state, cache, [](PlainLru& c, const std::string& key) { c.Remove(key); });
}
BENCHMARK(BaselineHashMapAndListLru);

void MCLRUCacheCollectionLocked(benchmark::State& state) {
    Engine::Session session;
    Brevant::Core::PellamMC::MCLRUCache<std::string, int> cache(kCapacity, true);
    run(state, cache, [](auto& c, const std::string& key) { c.Remove(key, true); });
}
BENCHMARK(MCLRUCacheCollectionLocked);

void MCLRUCacheCollecting(benchmark::State& state) {
    Engine::Session session;
    Brevant::Core::PellamMC::MCLRUCache<std::string, int> cache(kCapacity, false);
    run(state, cache, [](auto& c, const std::string& key) { c.Remove(key, true); });
}
BENCHMARK(MCLRUCacheCollecting)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
