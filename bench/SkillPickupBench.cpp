// The skills' pick-up, one resolution per shape on a full board of 45 and of 150 pieces of six members
// (set up as a play sets it up, the pieces spread over the field), beside a bare loop over the same
// positions that makes the same circle tests and copies of a list of pointers: what a pick costs beyond
// the distance tests it cannot avoid. The erase and refill of a skill come with the board's modules.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Session.h"
#include "puzzle/skills/pickup/PickUpBlockModule.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "support/BenchBoard.h"

namespace {

using Brevant::Scenes::Puzzle::BlockItem;
using Brevant::Scenes::Puzzle::BlockManagerWithTap;
using Brevant::Scenes::Puzzle::PickUpBlockModule;
using Type = PickUpBlockModule::EPickUpType;

// The pieces on a grid over the field, 15 to a row, the rows spread from its top to its bottom.
BlockManagerWithTap& benchBoard(int pieces) {
    BlockManagerWithTap* board = &BenchSupport::benchBoard(pieces, false);
    const size_t rows = (board->Blocks().size() + 14) / 15;
    const float rowStep = 560.0f / static_cast<float>(rows);
    for (size_t i = 0; i < board->Blocks().size(); ++i) {
        board->Blocks()[i]->SetPos(-350.0f + 50.0f * static_cast<float>(i % 15),
                                   280.0f - rowStep * static_cast<float>(i / 15));
    }
    return *board;
}

PickUpBlockModule::Request requestOf(Type type) {
    PickUpBlockModule::Request request;
    request.type = type;
    request.range = 100;
    request.y = -75;
    request.randomCount = 8;
    request.mulRangeParam =
        std::vector<Brevant::Scenes::Puzzle::stMultiRangeParam>{{-200, 0, 120}, {200, 0, 120}};
    request.targetMemberList = {101};
    request.binaryMap = "FFFF0FF00FF00FF0";
    request.sortType = PickUpBlockModule::ESortType::eSortByDist;
    request.priorityNotChain = true;
    return request;
}

void BM_PickUp(benchmark::State& state) {
    Engine::Session session;
    BlockManagerWithTap& board = benchBoard(static_cast<int>(state.range(0)));
    const PickUpBlockModule::Request request = requestOf(static_cast<Type>(state.range(1)));
    size_t picked = 0;
    for (auto _ : state) {
        auto result = board.PickupModule()->GetPickupList(request);
        picked = result ? result->size() : 0;
        benchmark::DoNotOptimize(result);
    }
    state.counters["picked"] = static_cast<double>(picked);
}
BENCHMARK(BM_PickUp)
    ->ArgNames({"pieces", "shape"})
    ->ArgsProduct({{45, 150}, benchmark::CreateDenseRange(0, 11, 1)})
    ->Unit(benchmark::kMicrosecond);

// The baseline: the candidate copy and one circle test per piece into a new list, as the cheapest pick
// of one circle makes.
void BM_BareCircleTestsAndCopies(benchmark::State& state) {
    Engine::Session session;
    BlockManagerWithTap& board = benchBoard(static_cast<int>(state.range(0)));
    std::vector<BlockItem*> pieces = board.Blocks();
    const float reach = (52.5f + 100.0f) * (52.5f + 100.0f);
    for (auto _ : state) {
        std::vector<BlockItem*> candidates(pieces.begin(), pieces.end());
        std::vector<BlockItem*> within;
        for (BlockItem* piece : candidates) {
            const Engine::Vec3 at = piece->LocalPosition();
            const float dy = at.y + 75.0f;
            if (at.x * at.x + dy * dy < reach) {
                within.push_back(piece);
            }
        }
        benchmark::DoNotOptimize(within);
    }
}
BENCHMARK(BM_BareCircleTestsAndCopies)->ArgName("pieces")->Arg(45)->Arg(150)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
