// Home's mission wheel let go 150 cell places away from where it started, as far as its search for the
// place to snap to goes, beside a plain loop stepping the same bands over numbers worked out beforehand,
// in the same run:
// - the search alone, through the wheel's own band search, and the plain loop;
// - whole frames of a wheel that starts such a snap each frame, beside frames of the same wheel at rest,
//   which should make no heap allocation.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "scenes/home/PageMainSceneHomeMissionView.h"
#include "support/AllocationReport.h"
#include "support/HeadlessRun.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Wheel = Brevant::Scenes::Home::PageMainSceneHomeMissionView;

// Bands of 2° from 1°: 301.5° lies 150 bands up.
constexpr float kRange = 2.0f;
constexpr float kStart = 1.0f;
constexpr float kFar = 301.5f;

void BM_WheelSnapSearch(benchmark::State& state) {
    float angle = kFar;
    for (auto _ : state) {
        benchmark::DoNotOptimize(angle);
        benchmark::DoNotOptimize(Wheel::CenterTarget(angle, kStart, kRange));
    }
}
BENCHMARK(BM_WheelSnapSearch);

// Baseline: the same 150 band steps and the nearer end, the band ends read from a table made beforehand.
void BM_PlainBandLoop(benchmark::State& state) {
    std::vector<float> lows;
    for (int i = 0; i <= Wheel::circleLoopLimit; ++i) {
        lows.push_back(kStart + static_cast<float>(i) * kRange);
    }
    float angle = kFar;
    for (auto _ : state) {
        benchmark::DoNotOptimize(angle);
        std::size_t band = 0;
        while (band + 1 < lows.size() && !(lows[band] <= angle && angle <= lows[band] + kRange)) {
            ++band;
        }
        const float low = lows[band];
        const float high = low + kRange;
        benchmark::DoNotOptimize(high - angle > angle - low ? low : high);
    }
}
BENCHMARK(BM_PlainBandLoop);

Wheel* restingWheel() {
    auto* wheel = Engine::SceneObject::Create("MissionWheel")->AddComponent<Wheel>();
    wheel->fIconRange = kRange;
    wheel->SetUI({}, Wheel::StageType::Normal);
    Engine::Loop::StepFrames(2, kFrame);
    return wheel;
}

void BM_WheelSnapFrame(benchmark::State& state) {
    BenchSupport::HeadlessRun run;
    Wheel* wheel = restingWheel();
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        wheel->SetWheelAngle(kFar);
        wheel->mouseDownEnd();
        Engine::Loop::Step(kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_WheelSnapFrame)->Unit(benchmark::kMicrosecond);

// Baseline: the same wheel at rest, the same frame otherwise.
void BM_RestingWheelFrame(benchmark::State& state) {
    BenchSupport::HeadlessRun run;
    restingWheel();
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        Engine::Loop::Step(kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_RestingWheelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
