// The stage view's links and outlines beside the bare work they stand for, in the same run: the link pass
// then the outline pass over 10 groups of 4 to 8 pieces, and over 512 visible links (64 groups of 9 in a
// row), beside a bare loop that writes the same end points, colours, trigger sizes and outline values
// into plain arrays. The pieces lie still, as settled groups do between taps. The view's pool is warmed
// first; every operator new of the program is counted, and a steady pass should make none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Session.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/stage/board/BlockGroupContainer.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/math/MyMathAtan.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"
#include "puzzle/view/ScenePuzzleView.h"
#include "support/AllocationReport.h"

namespace {

using namespace Brevant::Scenes::Puzzle;

struct Board {
    BlockGroupContainer groups;
    ScenePuzzleView* view = nullptr;
};

std::shared_ptr<PuzzleParameter> sixLevels() {
    auto table = std::make_shared<PuzzleParameter>();
    const int32_t chains[] = {2, 5, 8, 11, 15, 20};
    for (int32_t level = 0; level < 6; ++level) {
        table->ChainLevelParams.push_back({level, chains[level], 60, 40});
    }
    return table;
}

// Groups in rows of pieces 60 apart, each row its own member, so that each links to its neighbours.
void fill(Board& board, const std::vector<int32_t>& sizes) {
    Engine::Layers::SetName(9, "Line");
    for (size_t g = 0; g < sizes.size(); ++g) {
        for (int32_t i = 0; i < sizes[g]; ++i) {
            auto* object = Engine::SceneObject::Create("piece");
            object->AddComponent<Engine::PhysicsBody>();
            auto* piece = object->AddComponent<BlockItem>();
            piece->sprites.outline = Engine::SceneObject::Create("Outline", object->GetTransform())
                                         ->AddComponent<Engine::WorldSprite>();
            piece->SetMemberID(static_cast<int32_t>(100 + g));
            piece->SetPos(-360.0f + 60.0f * static_cast<float>(i), -2000.0f + 250.0f * static_cast<float>(g));
            board.groups.AddNewGroup(piece);
        }
    }
    for (int32_t index = 0; index < board.groups.Count();) {
        if (!board.groups.Connection(board.groups.Item(index))) {
            ++index;
        }
    }
    auto* root = Engine::SceneObject::Create("ScenePuzzleView");
    board.view = root->AddComponent<ScenePuzzleView>();
    board.view->_lineObjTrans = Engine::SceneObject::Create("Lines", root->GetTransform())->GetTransform();
    board.view->SetPuzzleParam(sixLevels());
}

std::vector<int32_t> groupSizes(benchmark::State& state) {
    if (state.range(0) == 0) {
        return {4, 5, 6, 7, 8, 4, 5, 6, 7, 8};
    }
    return std::vector<int32_t>(64, 9);
}

void BM_ChainLineThenBlockEdge(benchmark::State& state) {
    Engine::Session session;
    Board board;
    fill(board, groupSizes(state));
    board.view->DrawChainLine(board.groups);
    board.view->DrawBlockEdge(board.groups);
    const TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        board.view->DrawChainLine(board.groups);
        board.view->DrawBlockEdge(board.groups);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    state.counters["links"] = static_cast<double>(board.view->LineDataList().size());
}
BENCHMARK(BM_ChainLineThenBlockEdge)->ArgName("board")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same values for the same links and pieces, written into arrays.
void BM_BareLinkAndEdgeWrites(benchmark::State& state) {
    Engine::Session session;
    Board board;
    fill(board, groupSizes(state));
    struct Written {
        Engine::Vec3 a, b, middle;
        Engine::Color color;
        Engine::Vec2 box;
        float angle;
    };
    std::vector<Written> links(512);
    std::vector<Engine::Vec2> edges(1024);
    for (auto _ : state) {
        size_t drawn = 0;
        size_t edged = 0;
        for (int32_t g = 0; g < board.groups.Count(); ++g) {
            const BlockGroup& group = *board.groups.Item(g);
            const float texPos = 0.1875f + 0.125f * static_cast<float>(group.Blocks.size() % 4);
            for (const auto& line : group.Lines) {
                Written& w = links[drawn++];
                w.a = line->ElementA->Position() - Engine::Vec3{0, 0, 1};
                w.b = line->ElementB->Position() - Engine::Vec3{0, 0, 1};
                w.color = {texPos, std::clamp(1.8f - 0.1f * (w.b - w.a).Magnitude(), 0.0f, 1.0f), 0, 0};
                w.middle = (w.a + w.b) * 0.5f;
                w.box = {(line->ElementB->LocalPosition() - line->ElementA->LocalPosition()).Magnitude(), 68.0f};
                w.angle = MyMathAtan::myAtan2(w.b.y - w.a.y, w.b.x - w.a.x) * 57.29578f;
            }
            for (size_t p = 0; p < group.Blocks.size(); ++p) {
                edges[edged++] = {texPos, 1.0f};
            }
        }
        benchmark::DoNotOptimize(links.data());
        benchmark::DoNotOptimize(edges.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareLinkAndEdgeWrites)->ArgName("board")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
