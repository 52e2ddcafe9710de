/*
 * Checks the record of frame durations: when frames are kept, how they are summed up and how they
 * are written to a file. Frames come either from running the loop or from Record, which takes
 * seconds, while the results are in milliseconds. Keeping has to be started before frames count
 * toward the summary.
 */
#include "engine/loop/FrameTimes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using Engine::FrameTimes;

class FrameTimesTest : public TestSupport::EngineFixture {};

TEST_F(FrameTimesTest, KeepsEveryFrameOnlyOnceAskedAndTellsTheLastOne) {
    Frames(3);
    // The three frames before keeping starts leave the list empty, yet the duration of the last
    // one is known.
    EXPECT_TRUE(FrameTimes::KeptMilliseconds().empty());
    EXPECT_GT(FrameTimes::LastMilliseconds(), 0.0);
    EXPECT_EQ(FrameTimes::Summarize().frames, 0u);
    FrameTimes::StartKeeping();
    Frames(5);
    ASSERT_EQ(FrameTimes::KeptMilliseconds().size(), 5u);
    EXPECT_FLOAT_EQ(FrameTimes::KeptMilliseconds().back(), static_cast<float>(FrameTimes::LastMilliseconds()));
}

// Nearest-rank percentiles: the p99 of 100 frames is the 99th of them, not the longest.
TEST_F(FrameTimesTest, SummaryGivesTheMedianTheNinetyNinthPercentileAndTheLongest) {
    struct Case {
        std::vector<double> milliseconds;
        double p50, p99, longest;
    };
    // Filled from 100 down to 1, so the ranks come out right only if the summary orders the values
    // itself.
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) {
        hundred.push_back(i);
    }
    // With three values the median has rank 2 (1.5 rounded up) and the p99 rank 3 (2.97 rounded
    // up), hence 2.0 and 3.0 from unsorted input.
    for (const Case& c : {Case{{7.0}, 7.0, 7.0, 7.0}, Case{{3.0, 1.0, 2.0}, 2.0, 3.0, 3.0},
                          Case{hundred, 50.0, 99.0, 100.0}}) {
        // Each case expects a count of its own values alone, so it begins in a new session.
        RestartSession();
        FrameTimes::StartKeeping();
        for (double ms : c.milliseconds) {
            FrameTimes::Record(ms / 1000.0);
        }
        const FrameTimes::Summary summary = FrameTimes::Summarize();
        EXPECT_EQ(summary.frames, c.milliseconds.size());
        EXPECT_NEAR(summary.p50Milliseconds, c.p50, 1e-3);
        EXPECT_NEAR(summary.p99Milliseconds, c.p99, 1e-3);
        EXPECT_NEAR(summary.longestMilliseconds, c.longest, 1e-3);
    }
    // Relies on the last case of the loop, the hundred frames, still being kept.
    EXPECT_EQ(FrameTimes::Describe(FrameTimes::Summarize()), "100 frames: p50 50.00 ms, p99 99.00 ms, longest 100.00 ms");
}

TEST_F(FrameTimesTest, WritesOneLinePerKeptFrame) {
    FrameTimes::StartKeeping();
    FrameTimes::Record(0.0125);
    FrameTimes::Record(0.002);
    TestSupport::TempDir dir{"brevant-frame-times"};
    const std::string path = (dir.Path() / "frames.txt").string();
    ASSERT_TRUE(FrameTimes::WriteKept(path));
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"12.50", "2.00"}));
    // The parent directory does not exist, and the failure is told by the return value.
    EXPECT_FALSE(FrameTimes::WriteKept((dir.Path() / "missing" / "frames.txt").string()));
}

}  // namespace
