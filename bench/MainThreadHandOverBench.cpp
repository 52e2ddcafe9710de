// The hand-over from worker threads to the main thread: 10,000 actions posted from 4 background threads
// and run by the routine runner's frame steps, beside the same traffic through a bare locked queue that
// the main thread empties in a loop.
#include <benchmark/benchmark.h>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/loop/Loop.h"
#include "engine/thread/BackgroundThread.h"
#include "foundation/routines/SolvaneCoroutine.h"

namespace {

constexpr int kThreads = 4;
constexpr int kActions = 10'000;
constexpr float kFrame = 1.0f / 60.0f;

template <class Post>
std::vector<std::thread> startPosters(const Post& post) {
    std::vector<std::thread> posters;
    posters.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&post] {
            Engine::BackgroundThread::MarkCurrent();
            for (int i = 0; i < kActions / kThreads; ++i) {
                post();
            }
        });
    }
    return posters;
}

void BM_RunInMainThreadOverFrames(benchmark::State& state) {
    Engine::Loop::BindMainThread();
    Solvane::Common::SolvaneCoroutine::Initialize();
    int64_t frames = 0;
    for (auto _ : state) {
        int ran = 0;
        auto post = [&ran] { Solvane::Common::SolvaneCoroutine::RunInMainThread([&ran] { ++ran; }); };
        std::vector<std::thread> posters = startPosters(post);
        while (ran < kActions) {
            Engine::Loop::Step(kFrame);
            ++frames;
        }
        for (auto& poster : posters) {
            poster.join();
        }
    }
    state.SetItemsProcessed(state.iterations() * kActions);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RunInMainThreadOverFrames)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Baseline: a mutex-guarded queue of the same callables, emptied by the main thread as fast as it can.
void BM_BareLockedQueue(benchmark::State& state) {
    for (auto _ : state) {
        std::mutex lock;
        std::deque<std::function<void()>> queue;
        int ran = 0;
        auto post = [&] {
            std::lock_guard guard(lock);
            queue.emplace_back([&ran] { ++ran; });
        };
        std::vector<std::thread> posters = startPosters(post);
        while (ran < kActions) {
            std::function<void()> action;
            {
                std::lock_guard guard(lock);
                if (queue.empty()) {
                    continue;
                }
                action = std::move(queue.front());
                queue.pop_front();
            }
            action();
        }
        for (auto& poster : posters) {
            poster.join();
        }
    }
    state.SetItemsProcessed(state.iterations() * kActions);
}
BENCHMARK(BM_BareLockedQueue)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
