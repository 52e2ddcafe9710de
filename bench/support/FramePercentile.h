#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace BenchSupport {

// A frame's wall time in microseconds.
template <class Work>
double TimedMicros(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The 99th-percentile frame time of the frames' microseconds, as the counter "p99_us", beside the 60 fps
// budget as "budget_us". Sorts the frames.
inline void ReportFramePercentile(benchmark::State& state, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    state.counters["p99_us"] = micros.empty() ? 0.0 : micros[micros.size() * 99 / 100];
    state.counters["budget_us"] = 1e6 / 60.0;
}

}  // namespace BenchSupport
