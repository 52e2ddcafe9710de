#pragma once

#include <benchmark/benchmark.h>

#include <msgpack.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/records/MsgPackSerializer.h"
#include "support/allocation/AllocationMeter.h"

namespace BenchSupport {

// The heap allocations the meter counted per decode, and the size of what was decoded.
inline void ReportDecodeAllocations(benchmark::State& state, const TestSupport::AllocationMeter& meter,
                                    const std::vector<std::uint8_t>& bytes) {
    state.counters["allocs_per_decode"] =
        benchmark::Counter(static_cast<double>(meter.Allocations()), benchmark::Counter::kAvgIterations);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

// The client's decode of the bytes into its answer record, with its allocations.
template <class Answer>
void MeasureDecode(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        Answer answer = Solvane::Http::MsgPackSerializer::Unpack<Answer>(bytes);
        benchmark::DoNotOptimize(answer);
    }
    ReportDecodeAllocations(state, meter, bytes);
}

// What the answer decoders are measured against: msgpack-cxx unpacking the same bytes into its object
// tree, nothing more, with its texts left in the bytes as the client's reader leaves them, so that the
// figure beside it is what filling the records costs on top.
inline void MeasureUnpackBaseline(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    TestSupport::AllocationMeter meter;
    const auto referToBytes = [](msgpack::type::object_type, std::size_t, void*) { return true; };
    for (auto _ : state) {
        msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), referToBytes);
        benchmark::DoNotOptimize(handle.get());
    }
    ReportDecodeAllocations(state, meter, bytes);
}

}  // namespace BenchSupport
