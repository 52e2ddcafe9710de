// The score of one erase of 45 pieces through the play's whole scoring step (combo, chain row, pop-up,
// coin roll, support-skill triggers, treasure, groups and their mission events, the totals) beside the
// bare single-precision products and 64-bit sum the step is built around, in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "foundation/random/XORShiftRandom.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/ServerTime.h"
#include "puzzle/stage/ScenePuzzleModel.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockMngBase.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"

namespace {

using Brevant::Scenes::Puzzle::BlockItem;
using Brevant::Scenes::Puzzle::BlockMngBase;
using Brevant::Scenes::Puzzle::ScenePuzzleModel;

// Both benchmarks use this count, and it is also the last chain of the table below, so an erase of
// all the pieces has a row of its own.
constexpr int kPieces = 45;

// Each piece sits on a scene object of its own; the vector holds plain pointers and frees nothing
// when it goes.
std::vector<BlockItem*> benchPieces() {
    std::vector<BlockItem*> pieces;
    for (int i = 0; i < kPieces; ++i) {
        pieces.push_back(Engine::SceneObject::Create("piece")->AddComponent<BlockItem>());
    }
    return pieces;
}

void BM_CalcScoreOf45Pieces(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the model and the table.
    Engine::Session session;
    Engine::Loop::BindMainThread();
    Solvane::Http::Util::ServerTime::SetNow(Solvane::DateTime(2026, 1, 1, Solvane::DateTimeKind::Utc));
    Brevant::Scenes::Puzzle::XORShiftRandom::SetSeed();
    ScenePuzzleModel model;
    auto table = std::make_shared<Brevant::Scenes::Puzzle::PuzzleParameter>();
    // Chains 0 to 45 inclusive make 46 rows, so a row's index equals its chain; the last is {45,
    // 2700, 9, 45, 4}, its divisions cut to whole numbers.
    for (int32_t chain = 0; chain <= kPieces; ++chain) {
        table->ChainPrams.push_back({chain, static_cast<uint64_t>(chain) * 60, chain / 5, chain, chain / 10});
    }
    model.puzzleParam = table;
    model.Init(nullptr);
    const std::vector<BlockItem*> pieces = benchPieces();
    for (auto _ : state) {
        model.Scoring().CalcScore(ScenePuzzleModel::E_ScoreCalcType::eNormal, {}, pieces, BlockItem::E_BombType::eMax,
                        1.0f, 0, 0);
        benchmark::DoNotOptimize(model.GetScore());
    }
}
BENCHMARK(BM_CalcScoreOf45Pieces)->Unit(benchmark::kNanosecond);

void BM_BareScoreProducts(benchmark::State& state) {
    std::vector<int32_t> baseScores(kPieces, BlockItem::DefaultBaseScore);
    const BlockMngBase::stChainScore row{45, 3000, 40, 10, 5};
    int32_t combo = 0;
    for (auto _ : state) {
        uint64_t base = 0;
        for (const int32_t score : baseScores) {
            base += static_cast<uint64_t>(score);
        }
        // The argument runs from 1 to 59, then 0, and starts over, so the rate is looked up anew
        // in each iteration.
        const float rate = BlockMngBase::GetComboRate(++combo % 60);
        // The sum is made in 64 bits and only then becomes a float, exact for whole numbers up to
        // 16,777,216; the cast back drops the fraction.
        const auto total = static_cast<uint64_t>(rate * (static_cast<float>(base + row.chainScore) * 1.0f));
        // The chain row's part alone: a rate of 1.25 would give 3750 from 3000.
        const auto chain = static_cast<uint64_t>(rate * (static_cast<float>(row.chainScore) * 1.0f));
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(chain);
    }
}
BENCHMARK(BM_BareScoreProducts)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
