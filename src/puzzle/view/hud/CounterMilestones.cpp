/*
 * Picks the next voice cue from a counter's value and holds no state of its own: the caller keeps
 * the current cue and `reached` between calls.
 */
#include "puzzle/view/hud/CounterMilestones.h"

namespace Brevant::Scenes::Puzzle {

std::optional<CounterMilestones::Cue> CounterMilestones::Walk(std::span<const Step> steps, Cue current,
                                                              int64_t count) {
    for (const Step& step : steps) {
        if (step.from == current) {
            // One call moves at most one cue: with marks at 100 and 200, a count of 250 needs two
            // calls.
            return count >= step.at ? std::optional<Cue>(step.to) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<CounterMilestones::Cue> CounterMilestones::Loop(Cue current, Cue last, Cue closing, Cue loop,
                                                              int64_t step, int64_t& reached) {
    if (step <= reached) {
        return std::nullopt;
    }
    // A jump from step 3 to 7 gives one voice, and steps 4 to 6 are passed over.
    reached = step;
    return current == last ? closing : loop;
}

}  // namespace Brevant::Scenes::Puzzle
