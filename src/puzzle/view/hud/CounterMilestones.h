#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "foundation/defines/SoundDefine.h"

namespace Brevant::Scenes::Puzzle {

// The milestone voices of a counting counter: first a walk of cues, each moved on to the next once the
// count reaches its mark, then, past a floor, one voice for each new step of the count. Milestones only
// move forward, so each voice of the walk plays once per play.
class CounterMilestones {
public:
    using Cue = Define::SoundDefine::VoiceCuePreset;
    struct Step {
        Cue from;
        int64_t at;
        Cue to;
    };

    // The cue the walk moves `current` on to at `count`; none while it stays.
    static std::optional<Cue> Walk(std::span<const Step> steps, Cue current, int64_t count);
    // Past the floor: for a step above `reached` (which then takes it), `closing` when the walk stands at
    // `last`, else `loop`; none for a step already voiced.
    static std::optional<Cue> Loop(Cue current, Cue last, Cue closing, Cue loop, int64_t step,
                                   int64_t& reached);
};

}  // namespace Brevant::Scenes::Puzzle
