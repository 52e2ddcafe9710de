// The support skills' frame update with four running items (one per member position, each raising its
// rate for a long while), beside a bare loop that advances four timer records: what the manager costs
// per frame beyond the timing it cannot avoid. A frame of running items allocates nothing.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "player/skills/SupportSkill.h"
#include "puzzle/skills/support/SupportSkillManager.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "support/AllocationReport.h"

namespace {

using Brevant::Scenes::Puzzle::SupportSkillDefine;
using Brevant::Scenes::Puzzle::SupportSkillManager;
using Type = SupportSkillDefine::EffectType;
using Timing = SupportSkillDefine::EBootTiming;

constexpr float kLongEffect = 1.0e6f;

SupportSkillManager& fourRunning() {
    Engine::Loop::BindMainThread();
    SupportSkillManager& manager = SupportSkillManager::Instance();
    const std::array<Type, 4> kinds{Type::ScorePlus, Type::FeverPlus, Type::CoinUp, Type::BombRange};
    for (int32_t pos = 0; pos < 4; ++pos) {
        Brevant::App::ClientData::SupportSkill::SupportMotion motion;
        motion.trigger = static_cast<int32_t>(Timing::eTimesByBegin);
        motion.rate = -1;
        motion.value1 = 1200;
        motion.value2 = static_cast<int32_t>(kLongEffect);
        manager.RegisterSupportSkill(pos, 1000 + pos, kinds[static_cast<size_t>(pos)], motion);
    }
    manager.UpdateBootConditions(Timing::eTimesByBegin, 0);
    // The start routines run their first step at once; one frame lets them settle.
    Engine::Loop::Step(1.0f / 60.0f);
    return manager;
}

void BM_UpdateSkillFourRunning(benchmark::State& state) {
    Engine::Session session;
    SupportSkillManager& manager = fourRunning();
    TestSupport::AllocationMeter meter;
    for (auto _ : state) {
        manager.UpdateSkill(Brevant::Scenes::Puzzle::FrameTime::Current().delta, true);
    }
    BenchSupport::ReportAllocationsPerFrame(state, meter);
    state.counters["running"] = static_cast<double>(manager.ExecuteItems().size());
}
BENCHMARK(BM_UpdateSkillFourRunning)->Unit(benchmark::kNanosecond);

// The baseline: four records, each with a timer advanced by the frame and tested against its end.
void BM_BareLoopOverFourRecords(benchmark::State& state) {
    struct Record {
        float elapsed = 0.0f;
        float end = kLongEffect;
        bool running = true;
    };
    std::array<Record, 4> records{};
    for (auto _ : state) {
        for (Record& record : records) {
            if (record.running) {
                record.elapsed += 1.0f / 60.0f;
                record.running = record.elapsed < record.end;
            }
        }
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_BareLoopOverFourRecords)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
