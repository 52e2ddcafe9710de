// A whole 60 s play of the puzzle, 3,600 frames of 1/60 s, beside an empty scene's 3,600 frames in the
// same run: the play's model bound to a board of 45 pieces in a walled field, stepped each frame by the
// engine and the model, with a tap on the first grouped piece every half second and a fan press every
// two seconds, as the scene drives a play; its wall time per play, its frames per second and the peak of
// heap bytes held at once. The empty run steps the same engine with no scene object at all.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "support/AllocationReport.h"
#include "support/ScriptedPlay.h"

namespace {

using BenchSupport::kFrame;
using BenchSupport::ScriptedPlay;

constexpr int kPlayFrames = ScriptedPlay::kSixtySeconds;

// One play: returns the score, so that nothing of it is optimised away.
uint64_t play() {
    Engine::Session session;
    ScriptedPlay play(BenchSupport::benchBoard(45));
    for (int frame = 0; frame < kPlayFrames; ++frame) {
        play.Frame(frame);
    }
    return play.Score();
}

void BM_SixtySecondPlayOfScriptedTaps(benchmark::State& state) {
    TestSupport::AllocationMeter meter;
    uint64_t score = 0;
    for (auto _ : state) {
        score = play();
        benchmark::DoNotOptimize(score);
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(kPlayFrames), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["score"] = static_cast<double>(score);
    state.counters["peak_bytes"] = static_cast<double>(meter.PeakBytes());
}
BENCHMARK(BM_SixtySecondPlayOfScriptedTaps)->Unit(benchmark::kMillisecond)->Iterations(3);

// The baseline: the same number of frames of an engine with nothing in its scene.
void BM_EmptySceneFrames(benchmark::State& state) {
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        Engine::Session session;
        Engine::Loop::BindMainThread();
        for (int frame = 0; frame < kPlayFrames; ++frame) {
            Engine::Loop::Step(kFrame);
        }
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(kPlayFrames), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_bytes"] = static_cast<double>(meter.PeakBytes());
}
BENCHMARK(BM_EmptySceneFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
