// The puzzle board's frame beside what it rides on, in the same run: a board of 45 and of 150 pieces of
// six members in a walled field (set up as a play sets it up, past its first 2 s so that groups have
// merged and their ropes hold) stepped by one engine frame plus the board's own step, beside the same
// world, pieces and ropes stepped by Box2D alone (one step of the same size and solver rounds, nothing
// of the engine around it) and by the engine frame alone. Then the merge pass at its worst, every piece
// lone and within reach of its neighbours, beside a bare loop of the same squared-distance tests. Then the
// frames of a tapped group's erase of 2, 11 and 25 pieces, from the tap until its last piece has gone,
// beside steady frames of the same board with the group held in place. Every operator new of the program
// is counted: a steady board frame should make none, and once the board has erased a group of a size,
// neither should the frames of the next erase of that size.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "support/AllocationReport.h"
#include "support/BenchBoard.h"

namespace {

using BenchSupport::benchBoard;
using BenchSupport::frame;
using BenchSupport::kFrame;
using BenchSupport::settle;
using Brevant::Scenes::Puzzle::BlockItem;
using Brevant::Scenes::Puzzle::BlockManagerWithTap;

int32_t ropes(const BlockManagerWithTap& board) {
    int32_t count = 0;
    for (const BlockItem* piece : board.Blocks()) {
        count += static_cast<int32_t>(piece->DistanceJoints().size());
    }
    return count;
}

void BM_BoardFrame(benchmark::State& state) {
    Engine::Session session;
    BlockManagerWithTap& board = benchBoard(static_cast<int>(state.range(0)));
    settle(board);
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        frame(board);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    state.counters["groups"] = board.BlockGroups().Count();
    state.counters["ropes"] = ropes(board);
}
BENCHMARK(BM_BoardFrame)->ArgName("pieces")->Arg(45)->Arg(150)->Unit(benchmark::kMicrosecond);

// The baseline the board is held to: the engine's own Box2D world, with the board's pieces, walls and
// ropes as they stand, stepped by Box2D directly, without the engine's contact delivery.
void BM_RawBox2dStepOfTheSameWorld(benchmark::State& state) {
    Engine::Session session;
    BlockManagerWithTap& board = benchBoard(static_cast<int>(state.range(0)));
    settle(board);
    b2World* world = Engine::PhysicsState::Current().World();
    world->SetContactListener(nullptr);
    const Engine::PhysicsState& physics = Engine::PhysicsState::Current();
    for (auto _ : state) {
        world->Step(kFrame, physics.velocityIterations, physics.positionIterations);
    }
    state.counters["ropes"] = world->GetJointCount();
}
BENCHMARK(BM_RawBox2dStepOfTheSameWorld)->ArgName("pieces")->Arg(45)->Arg(150)->Unit(benchmark::kMicrosecond);

void BM_EngineFrameOfTheSameWorld(benchmark::State& state) {
    Engine::Session session;
    BlockManagerWithTap& board = benchBoard(static_cast<int>(state.range(0)));
    settle(board);
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        Engine::Loop::Step(kFrame);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_EngineFrameOfTheSameWorld)->ArgName("pieces")->Arg(45)->Arg(150)->Unit(benchmark::kMicrosecond);

// Lone pieces of one member on a row 120 apart: each is tested against every other and none reaches.
std::vector<BlockItem*> loneRow(int pieces, Brevant::Scenes::Puzzle::BlockGroupContainer& groups) {
    std::vector<BlockItem*> row;
    for (int i = 0; i < pieces; ++i) {
        auto* piece = Engine::SceneObject::Create("piece")->AddComponent<BlockItem>();
        piece->SetMemberID(101);
        piece->SetPos(static_cast<float>(i) * 120.0f, 0.0f);
        groups.AddNewGroup(piece);
        row.push_back(piece);
    }
    return row;
}

void BM_WorstMergePass(benchmark::State& state) {
    Engine::Session session;
    Brevant::Scenes::Puzzle::BlockGroupContainer groups;
    loneRow(static_cast<int>(state.range(0)), groups);
    for (auto _ : state) {
        for (int32_t index = 0; index < groups.Count();) {
            index += groups.Connection(groups.Item(index)) ? 0 : 1;
        }
    }
}
BENCHMARK(BM_WorstMergePass)->ArgName("pieces")->Arg(45)->Arg(150)->Unit(benchmark::kMicrosecond);

void BM_BareDistanceTests(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    std::vector<Engine::Vec2> at;
    for (int i = 0; i < pieces; ++i) {
        at.push_back({static_cast<float>(i) * 120.0f, 0.0f});
    }
    const float reach = 115.0f * 115.0f;
    for (auto _ : state) {
        int within = 0;
        for (int p = 0; p < pieces; ++p) {
            for (int q = 0; q < pieces; ++q) {
                const float dx = at[static_cast<size_t>(p)].x - at[static_cast<size_t>(q)].x;
                const float dy = at[static_cast<size_t>(p)].y - at[static_cast<size_t>(q)].y;
                within += (p != q && dx * dx + dy * dy < reach) ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(within);
    }
}
BENCHMARK(BM_BareDistanceTests)->ArgName("pieces")->Arg(45)->Arg(150)->Unit(benchmark::kMicrosecond);

// A member no refill draws, so that the laid group is the only one of its member.
constexpr int32_t kLaidMember = 107;

// `count` pieces of one member held in a block above the pile, five a row 60 apart, merged into one
// group. They come from the reuse queue once erased pieces have waited there long enough.
std::vector<BlockItem*> layGroup(BlockManagerWithTap& board, int count) {
    std::vector<BlockItem*> laid;
    for (int i = 0; i < count; ++i) {
        const Engine::Vec2 at{-120.0f + 60.0f * static_cast<float>(i % 5),
                              500.0f + 60.0f * static_cast<float>(i / 5)};
        BlockItem* piece = board.CreateBlock(kLaidMember, at);
        piece->Body()->SetType(Engine::BodyType::Static);
        laid.push_back(piece);
    }
    board.GroupGroup({});
    return laid;
}

// The erase neither refills nor leaves a bomb, so the board is the same before every tap (a refill is a
// piece's creation from the reuse queue, which the untimed laying of the group does instead). The
// counters give the time and the heap allocations of one erase frame.
BlockManagerWithTap& eraseBoard() {
    BlockManagerWithTap& board = benchBoard(45);
    Brevant::Scenes::Puzzle::PuzzleOptions::Current().SetEnableBombCreateNum(1000);
    board.IsBlockAddEnable = false;
    settle(board);
    return board;
}

void BM_BoardEraseFrames(benchmark::State& state) {
    Engine::Session session;
    BlockManagerWithTap& board = eraseBoard();
    const int count = static_cast<int>(state.range(0));
    // One erase before the measured ones starts the routine the ripple's steps wait on and grows the
    // lists an erase fills: from then on an erase of this size is the steady state.
    board.Taps().TapBlock(*layGroup(board, count).front(), nullptr);
    do {
        frame(board);
    } while (board.Ripple().IsDeletingBlocks());
    size_t frames = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<BlockItem*> laid = layGroup(board, count);
        // Long enough for the erased pieces to be reusable, and the laid group's links to settle.
        for (int i = 0; i < 10; ++i) {
            frame(board);
        }
        const TestSupport::AllocationMeter meter;
        state.ResumeTiming();
        board.Taps().TapBlock(*laid.front(), nullptr);
        do {
            frame(board);
            ++frames;
        } while (board.Ripple().IsDeletingBlocks());
        state.PauseTiming();
        allocations += meter.Allocations();
        state.ResumeTiming();
    }
    state.counters["frames_per_erase"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["time_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_BoardEraseFrames)->ArgName("erased")->Arg(2)->Arg(11)->Arg(25)->Unit(benchmark::kMicrosecond);

void BM_BoardSteadyFramesWithTheGroupHeld(benchmark::State& state) {
    Engine::Session session;
    BlockManagerWithTap& board = eraseBoard();
    layGroup(board, static_cast<int>(state.range(0)));
    settle(board);
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        frame(board);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
}
BENCHMARK(BM_BoardSteadyFramesWithTheGroupHeld)
    ->ArgName("held")
    ->Arg(2)
    ->Arg(11)
    ->Arg(25)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
