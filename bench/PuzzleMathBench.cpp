// The puzzle's hot little rules beside bare loops of the same arithmetic in the same run, as guards: the
// play's generator (its state kept in the session) beside a local xorshift state scaled the same way,
// the score-up calculation beside the bare integer sum, and the table arctangent beside std::atan2.
// Each pass runs 1,000 calls.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Session.h"
#include "foundation/random/XORShiftRandom.h"
#include "puzzle/stage/math/MyMathAtan.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"

namespace {

constexpr int kCalls = 1'000;

using Brevant::Scenes::Puzzle::MyMathAtan;
using Brevant::Scenes::Puzzle::PuzzleDefine;
using Brevant::Scenes::Puzzle::XORShiftRandom;

void BM_GetRandom(benchmark::State& state) {
    Engine::Session session;
    for (auto _ : state) {
        int64_t sum = 0;
        for (int i = 0; i < kCalls; ++i) {
            sum += XORShiftRandom::GetRandom(1, 1001);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GetRandom);

void BM_BareXorShiftDraws(benchmark::State& state) {
    uint32_t x = 1;
    for (auto _ : state) {
        int64_t sum = 0;
        for (int i = 0; i < kCalls; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 15;
            const auto v = static_cast<int32_t>(x);
            const uint32_t m = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
            const float product = 1000.0f * static_cast<float>(m);
            const int64_t drawn = 1 + static_cast<int64_t>(product * 4.656613e-10f);
            sum += drawn >= 1001 ? 1000 : drawn;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BareXorShiftDraws);

void BM_CalcScore(benchmark::State& state) {
    uint64_t score = 1234;
    for (auto _ : state) {
        uint64_t sum = 0;
        for (int i = 0; i < kCalls; ++i) {
            benchmark::DoNotOptimize(score);
            sum += PuzzleDefine::CalcScore(score, true, PuzzleDefine::CalcMode::Sum);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CalcScore);

void BM_BareScoreUpSum(benchmark::State& state) {
    uint64_t score = 1234;
    for (auto _ : state) {
        uint64_t sum = 0;
        for (int i = 0; i < kCalls; ++i) {
            benchmark::DoNotOptimize(score);
            sum += score + score * 10 / 100;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BareScoreUpSum);

// Link vectors of every direction and length the board has, from neighbours to across the field.
std::vector<std::pair<float, float>> linkVectors() {
    std::vector<std::pair<float, float>> vectors;
    for (int i = 0; i < kCalls; ++i) {
        const float angle = static_cast<float>(i) * 0.0063f;
        const float length = 20.0f + static_cast<float>(i % 97) * 7.5f;
        vectors.emplace_back(length * std::sin(angle), length * std::cos(angle));
    }
    return vectors;
}

void BM_MyAtan2(benchmark::State& state) {
    const auto vectors = linkVectors();
    MyMathAtan::GetTables();
    for (auto _ : state) {
        float sum = 0.0f;
        for (const auto& [y, x] : vectors) {
            sum += MyMathAtan::myAtan2(y, x);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_MyAtan2);

void BM_StdAtan2(benchmark::State& state) {
    const auto vectors = linkVectors();
    for (auto _ : state) {
        float sum = 0.0f;
        for (const auto& [y, x] : vectors) {
            sum += std::atan2(y, x);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_StdAtan2);

}  // namespace

BENCHMARK_MAIN();
