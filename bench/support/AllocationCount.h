#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace BenchSupport {

// Every heap allocation of the program that links support/AllocationCount.cpp, counted from its start.
uint64_t AllocationCount();

// The allocations since `before`, per iteration of the benchmark, as the counter `name`.
void ReportAllocationsPerIteration(benchmark::State& state, uint64_t before, const char* name);

}  // namespace BenchSupport
