#include "engine/web/Ping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/loop/Time.h"

namespace {

using Engine::MonotonicClock;
using Engine::Ping;

TEST(PingTest, ScriptedProbeIsDoneOnceItsAnswerTimeHasPassed) {
    Ping::SetResponderForTests([](const std::string& address) -> std::optional<double> {
        return address == "192.0.2.1" ? std::optional(1.5) : std::nullopt;
    });
    Ping answered("192.0.2.1");
    Ping silent("192.0.2.2");
    EXPECT_FALSE(answered.IsDone());
    EXPECT_EQ(answered.Time(), -1);
    MonotonicClock::AdvanceForTests(1.0);
    EXPECT_FALSE(answered.IsDone());
    MonotonicClock::AdvanceForTests(0.6);
    EXPECT_TRUE(answered.IsDone());
    EXPECT_EQ(answered.Time(), 1500);
    MonotonicClock::AdvanceForTests(3600.0);
    EXPECT_FALSE(silent.IsDone());
}

TEST(PingTest, RefusedConnectionOnTheLoopbackCountsAsAnAnswer) {
    // The loopback answers for itself; nothing listens on its DNS port in a test machine, so the
    // connection is refused, which proves the round trip just as well.
    Ping loopback("127.0.0.1");
    bool done = false;
    for (int i = 0; i < 1000 && !done; ++i) {
        done = loopback.IsDone();
    }
    EXPECT_TRUE(done);
    EXPECT_GE(loopback.Time(), 0);
    EXPECT_FALSE(Ping("not an address").IsDone());
}

}  // namespace
