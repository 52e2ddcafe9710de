// The heart read the header bar makes every frame (User::GetHeartAndRecoverLeftTime), beside a bare read
// of the server clock, which every heart read makes first. Cached: the reads of one elapsed second,
// answered from the one-second cache. Recompute: the clock moves on a second before each read, so each
// recounts the hearts; its baseline moves the clock the same way before each bare read.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>

#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/DateUtil.h"
#include "foundation/time/ServerTime.h"
#include "player/User.h"

namespace {

using Brevant::App::ClientData::User;
using Brevant::Common::Utility::DateUtil;

// A session with the server clock held still at one moment.
struct HeldClock {
    HeldClock() {
        Engine::Loop::BindMainThread();
        Engine::MonotonicClock::FreezeForTests();
        Solvane::Http::Util::ServerTime::SetNow(
            Solvane::DateTime(2024, 5, 1, 12, 0, 0, Solvane::DateTimeKind::Utc));
    }
    Engine::Session session;
};

// Three hearts whose next one never comes, so every recount takes the same path.
void waitingHearts(User& user) {
    user.UpdateStamina(3, std::numeric_limits<std::int32_t>::max());
}

// Reads the clock, or the hearts, with the clock moved on a second first when secondsApart is set.
template <bool secondsApart>
void serverClockRead(benchmark::State& state) {
    HeldClock held;
    for (auto _ : state) {
        if constexpr (secondsApart) {
            Engine::MonotonicClock::AdvanceForTests(1.0);
        }
        benchmark::DoNotOptimize(DateUtil::Now());
    }
}

template <bool secondsApart>
void heartRead(benchmark::State& state) {
    HeldClock held;
    User user;
    waitingHearts(user);
    std::int32_t stamina = 0;
    std::int32_t leftTime = 0;
    for (auto _ : state) {
        if constexpr (secondsApart) {
            Engine::MonotonicClock::AdvanceForTests(1.0);
        }
        user.GetHeartAndRecoverLeftTime(stamina, leftTime);
        benchmark::DoNotOptimize(stamina);
        benchmark::DoNotOptimize(leftTime);
    }
}

BENCHMARK(serverClockRead<false>)->Name("BaselineServerClockRead");
BENCHMARK(heartRead<false>)->Name("HeartReadCached");
BENCHMARK(serverClockRead<true>)->Name("BaselineServerClockReadAfterASecond");
BENCHMARK(heartRead<true>)->Name("HeartReadRecompute");

}  // namespace

BENCHMARK_MAIN();
