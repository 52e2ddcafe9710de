#include "network/api/ExponentialDelayRetryStrategy.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using Solvane::Http::Util::ExponentialDelayRetryStrategy;

class ExponentialDelayRetryStrategyTest : public TestSupport::EngineFixture {};

TEST_F(ExponentialDelayRetryStrategyTest, TwoAttemptsGrantOneTryHalfASecondLater) {
    ExponentialDelayRetryStrategy strategy(2, 30.0);
    int runs = 0;
    EXPECT_TRUE(strategy.MakeChance([&] { ++runs; }));
    EXPECT_EQ(strategy.Attempts(), 1);
    Frames(26);  // 0.433 s: less than the shortest delay of 0.45 s
    EXPECT_EQ(runs, 0);
    Frames(5);  // 0.517 s: past the longest of 0.5 s
    EXPECT_EQ(runs, 1);

    EXPECT_FALSE(strategy.MakeChance([&] { ++runs; })) << "the second failure gets no automatic try";
    Frames(120);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(strategy.Attempts(), 2);
    strategy.Reset();
    EXPECT_EQ(strategy.Attempts(), 0);
}

TEST_F(ExponentialDelayRetryStrategyTest, NoAttemptsRefuseAtOnce) {
    ExponentialDelayRetryStrategy strategy(0, 30.0);
    int runs = 0;
    EXPECT_FALSE(strategy.MakeChance([&] { ++runs; }));
    Frames(60);
    EXPECT_EQ(runs, 0);
}

}  // namespace
