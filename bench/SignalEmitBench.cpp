// An event's emission to 1, 4 and 16 listeners, beside calling the same functions from a plain vector
// in the same run. A list emits one per row it shifts, every frame it scrolls: an emission should cost
// little more than the calls and allocate nothing ("allocs_per_frame").
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/core/Signal.h"
#include "support/AllocationReport.h"

namespace {

void BM_SignalEmit(benchmark::State& state) {
    Engine::Signal<int> signal;
    int sum = 0;
    for (int i = 0; i < state.range(0); ++i) signal.Connect([&sum](int value) { sum += value; });
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        signal.Emit(1);
        benchmark::DoNotOptimize(sum);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_SignalEmit)->Arg(1)->Arg(4)->Arg(16);

// Baseline: the listeners called in order, with nothing guarding against changes while they run.
void BM_PlainCalls(benchmark::State& state) {
    std::vector<std::function<void(const int&)>> listeners;
    int sum = 0;
    for (int i = 0; i < state.range(0); ++i) listeners.emplace_back([&sum](int value) { sum += value; });
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        for (const auto& listener : listeners) listener(1);
        benchmark::DoNotOptimize(sum);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_PlainCalls)->Arg(1)->Arg(4)->Arg(16);

}  // namespace
BENCHMARK_MAIN();
