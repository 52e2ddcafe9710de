/*
 * Works out which level and percent to show at a given time while experience counts up. The
 * constructor turns the span into a start, an end and a steady rate in percent per second. Step
 * then derives the value from the time since the current level began, and once the end is reached
 * it goes on returning it.
 */
#include "scenes/cards/shared/skillup/RankExpCountUp.h"

#include <algorithm>
#include <cmath>

namespace Brevant::UI::MemberInfomation::Skillup {
namespace {

constexpr std::int32_t kRankExpFull = 100;

// Fractions are cut, not rounded: 99.9 gives 99, so 100 shows only for a full level.
std::int32_t clampPercent(double percent) {
    return static_cast<std::int32_t>(std::clamp(std::trunc(percent), 0.0, static_cast<double>(kRankExpFull)));
}

}  // namespace

RankExpCountUp::RankExpCountUp(const Span& span, double seconds, double now)
    : rank(span.levelBefore),
      targetRank(std::max(span.levelAfter, span.levelBefore)),
      base(span.maxExpBeforeLevel > 0
               ? clampPercent(static_cast<double>(span.expBefore) / span.maxExpBeforeLevel * kRankExpFull)
               : kRankExpFull),
      target(span.maxExpAfterLevel > 0
                 ? clampPercent(static_cast<double>(static_cast<std::int64_t>(span.expAfter) * kRankExpFull /
                                                    span.maxExpAfterLevel))
                 : kRankExpFull),
      startTime(now),
      instant(seconds <= 0.0) {
    // Each level to pass adds 100. From 40 percent at level 2 to 30 at level 4 the total is 230,
    // so 190 percent are left to count, at 95 a second over two seconds.
    const double total = target + static_cast<double>(targetRank - rank) * kRankExpFull;
    if (!instant) {
        rate = (total - base) / seconds;
    }
}

RankExpCountUp::Shown RankExpCountUp::Step(double now) {
    if (instant || finished) {
        finished = true;
        return {targetRank, target};
    }
    std::int32_t value = static_cast<std::int32_t>(std::trunc(base + (now - startTime) * rate));
    if (rank >= targetRank) {
        if (value >= target) {
            value = target;
            finished = true;
        }
    } else if (value > kRankExpFull - 1) {
        // The next level counts from 0 and from this moment, so both base and startTime move with
        // it. One step passes one level at most.
        value = 0;
        base = 0.0;
        startTime = now;
        ++rank;
    }
    return {rank, value};
}

}  // namespace Brevant::UI::MemberInfomation::Skillup
