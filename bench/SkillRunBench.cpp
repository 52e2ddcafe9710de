// The active skills' frames on a settled board of 45 pieces: the frames of an erase skill's whole run
// (wait, marks, erase, refill), a run started again whenever one ends, the frames while a run waits
// before its pick, and those while the board freeze holds its 45 bodies still, without and with taps,
// each beside the same board's steady frames without a skill. Every operator new is counted: a waiting
// frame should make none.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Session.h"
#include "player/skills/EffectData.h"
#include "puzzle/skills/ISkillExecutor.h"
#include "puzzle/skills/SkillHolder.h"
#include "puzzle/skills/SkillPatternBuilder.h"
#include "support/AllocationReport.h"
#include "support/BenchBoard.h"

namespace {

using Brevant::Scenes::Puzzle::BlockManagerWithTap;
using Brevant::Scenes::Puzzle::ISkillExecutor;
using Brevant::Scenes::Puzzle::SkillPatternBuilder;
using Kind = SkillTests::Holder::Kind;

// The sample erase skill of the content: a circle picked, marked one by one from the centre out, erased
// after its waits, with two forced bombs.
constexpr const char* kEraseRun =
    R"({"pickupType":2,"positionX":0,"positionY":-75.0,"pickupRangeSize":300,"sortType":16,)"
    R"("pickupWait":2.0,"effectWait":0.4,"afterWait":0,"forceBombNum":2,"forceBombType":3})";
constexpr const char* kLongWait = R"({"pickupType":2,"pickupRangeSize":220,"pickupWait":100000})";
constexpr const char* kLongFreeze = R"({"skillTime":100000})";

// A settled board with a run of the kind started on it; `ended` turns true at the run's end.
struct SkillRun {
    explicit SkillRun(Kind kind, const char* json)
        : board(BenchSupport::benchBoard(45)), holder(SkillTests::fromText(kind, json)) {
        BenchSupport::settle(board);
    }

    void start() {
        ended = false;
        executor = SkillPatternBuilder::Instance().CreateSkillExecutor(&holder, nullptr, nullptr,
                                                                       [this] { ended = true; });
        executor->Execution();
    }

    BlockManagerWithTap& board;
    SkillTests::Holder holder;
    ISkillExecutor* executor = nullptr;
    bool ended = false;
};

void BM_SteadyFramesWithoutASkill(benchmark::State& state) {
    Engine::Session session;
    BlockManagerWithTap& board = BenchSupport::benchBoard(45);
    BenchSupport::settle(board);
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        BenchSupport::frame(board);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_SteadyFramesWithoutASkill)->Unit(benchmark::kMicrosecond);

void BM_EraseSkillRunFrames(benchmark::State& state) {
    Engine::Session session;
    SkillRun run(Kind::eDelete, kEraseRun);
    run.start();
    int64_t runs = 0;
    for (auto _ : state) {
        BenchSupport::frame(run.board);
        if (run.ended) {
            state.PauseTiming();
            ++runs;
            run.start();
            state.ResumeTiming();
        }
    }
    state.counters["runs"] = static_cast<double>(runs);
}
BENCHMARK(BM_EraseSkillRunFrames)->Unit(benchmark::kMicrosecond);

void BM_EraseSkillWaitingFrames(benchmark::State& state) {
    Engine::Session session;
    SkillRun run(Kind::eDelete, kLongWait);
    run.start();
    BenchSupport::frame(run.board);
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        BenchSupport::frame(run.board);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_EraseSkillWaitingFrames)->Unit(benchmark::kMicrosecond);

// Past the freeze's first wait.
void freezeSettled(SkillRun& run) {
    run.start();
    for (int i = 0; i < 120; ++i) {
        BenchSupport::frame(run.board);
    }
}

void BM_FreezeWaitingFrames(benchmark::State& state) {
    Engine::Session session;
    SkillRun run(Kind::ePhysicsStop, kLongFreeze);
    freezeSettled(run);
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        BenchSupport::frame(run.board);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_FreezeWaitingFrames)->Unit(benchmark::kMicrosecond);

// The same freeze with a tap every tenth frame on the next piece of the board, which the freeze only
// marks for its thaw.
void BM_FreezeFramesWithTaps(benchmark::State& state) {
    Engine::Session session;
    SkillRun run(Kind::ePhysicsStop, kLongFreeze);
    freezeSettled(run);
    TestSupport::AllocationMeter meter;
    size_t frames = 0;
    for (auto _ : state) {
        if (++frames % 10 == 0) {
            const auto& pieces = run.board.Blocks();
            run.board.TapBlock(*pieces[(frames / 10) % pieces.size()], nullptr);
        }
        BenchSupport::frame(run.board);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    state.counters["pieces"] = static_cast<double>(run.board.Blocks().size());
}
BENCHMARK(BM_FreezeFramesWithTaps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
