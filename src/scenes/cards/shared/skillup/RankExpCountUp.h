#pragma once

#include <cstdint>

namespace Brevant::UI::MemberInfomation::Skillup {

// A center skill's experience counted up in percent from where it stood to where it stands now, level
// by level: each level runs to 100 and starts the next at 0, and the whole count, every wrap included,
// lasts the given seconds of the clock it is stepped with.
class RankExpCountUp {
public:
    struct Span {
        std::int32_t levelBefore = 1;
        std::int32_t expBefore = 0;
        std::int32_t maxExpBeforeLevel = 0;
        std::int32_t levelAfter = 1;
        std::int32_t expAfter = 0;
        std::int32_t maxExpAfterLevel = 0;
    };
    struct Shown {
        std::int32_t rank = 0;
        std::int32_t percent = 0;
    };

    // A need of 0 counts as full; a duration of 0 or less shows the end at the first step.
    RankExpCountUp(const Span& span, double seconds, double now);

    // What shows at `now`; the last step shows the level and percent reached.
    Shown Step(double now);
    bool Finished() const { return finished; }

private:
    std::int32_t rank;
    std::int32_t targetRank;
    double base;
    std::int32_t target;
    double rate = 0.0;
    double startTime;
    bool instant;
    bool finished = false;
};

}  // namespace Brevant::UI::MemberInfomation::Skillup
