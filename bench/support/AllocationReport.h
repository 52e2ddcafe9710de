#pragma once

#include <benchmark/benchmark.h>

#include "support/allocation/AllocationMeter.h"

namespace BenchSupport {

// The heap allocations the meter counted, per iteration of the benchmark, as the counter
// "allocs_per_frame": a steady frame should show none. The program must link the meter.
inline void ReportAllocationsPerFrame(benchmark::State& state, const TestSupport::AllocationMeter& meter) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(meter.Allocations()), benchmark::Counter::kAvgIterations);
}

}  // namespace BenchSupport
