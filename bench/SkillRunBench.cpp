// The active skills' frames on a settled board of 45 pieces: the frames of an erase skill's whole run
// (wait, marks, erase, refill), a run started again whenever one ends, beside the same board with the
// same erase and refill done straight once in as many frames as a run takes; the frames while a run
// waits before its pick, and those while the board freeze holds its 45 bodies still, without and with
// taps, each beside the same board's steady frames without a skill. A run pauses the board's physics
// while it waits and marks, and the freeze holds the bodies, so that those frames cost a fraction of the
// board's own. Every operator new is counted: a waiting frame should make none.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Session.h"
#include "player/skills/EffectData.h"
#include "puzzle/skills/DeleteBlockModule.h"
#include "puzzle/skills/EditBlockModule.h"
#include "puzzle/skills/ISkillExecutor.h"
#include "puzzle/skills/SkillHolder.h"
#include "puzzle/skills/SkillPatternBuilder.h"
#include "puzzle/skills/pickup/PickupFilter.h"
#include "support/AllocationReport.h"
#include "support/BenchBoard.h"

namespace {

using Brevant::Scenes::Puzzle::BlockItem;
using Brevant::Scenes::Puzzle::BlockManagerWithTap;
using Brevant::Scenes::Puzzle::DeleteBlockModule;
using Brevant::Scenes::Puzzle::EditBlockModule;
using Brevant::Scenes::Puzzle::PickupFilter;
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

// The mean frames of a whole run, from its start to its end, over runs one after another as the timed
// loop makes them (the first, on the settled board, takes longer than the rest).
int framesPerRun(SkillRun& run) {
    constexpr int kRuns = 8;
    int frames = 0;
    for (int i = 0; i < kRuns; ++i) {
        run.start();
        while (!run.ended) {
            BenchSupport::frame(run.board);
            ++frames;
        }
    }
    return frames / kRuns;
}

// What the sample erase does to the board, straight through the modules its run calls: the pieces of
// its circle erased, then as many new ones with its two forced bombs at erased pieces' places, without
// the run's pick order, marks, waits or physics pause.
void eraseTheCircleStraight(BlockManagerWithTap& board) {
    const std::vector<BlockItem*> picked = PickupFilter::InRange(board.Blocks(), 0.0f, -75.0f, 300.0f);
    if (picked.empty()) {
        return;
    }
    std::vector<Engine::Vec3> bombs;
    for (size_t i = 0; i < picked.size() && i < 2; ++i) {
        bombs.push_back(picked[i]->Position());
    }
    const Engine::Vec3 spot = DeleteBlockModule(&board).DeleteBlocks(picked, false);
    bombs.insert(bombs.begin(), spot);
    EditBlockModule(&board).AddToBlock(static_cast<int32_t>(picked.size()), spot, false,
                                       BlockItem::E_BombType::eNon, BlockItem::E_BombType::eTime, bombs);
}

// The erase run's baseline: the same board, erased and refilled as a run does it, once in as many frames
// as a run takes (measured first, untimed), so that both sides step a board woken by the same erase; the
// run pauses the board's physics while it marks, which the baseline does not.
void BM_EraseFramesWithoutTheSkill(benchmark::State& state) {
    Engine::Session session;
    SkillRun run(Kind::eDelete, kEraseRun);
    const int period = framesPerRun(run);
    int64_t frames = 0;
    for (auto _ : state) {
        if (frames++ % period == 0) {
            eraseTheCircleStraight(run.board);
        }
        BenchSupport::frame(run.board);
    }
    state.counters["frames_per_run"] = static_cast<double>(period);
}
BENCHMARK(BM_EraseFramesWithoutTheSkill)->Unit(benchmark::kMicrosecond);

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
            run.board.Taps().TapBlock(*pieces[(frames / 10) % pieces.size()], nullptr);
        }
        BenchSupport::frame(run.board);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    state.counters["pieces"] = static_cast<double>(run.board.Blocks().size());
}
BENCHMARK(BM_FreezeFramesWithTaps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
