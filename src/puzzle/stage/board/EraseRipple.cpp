#include "puzzle/stage/board/EraseRipple.h"

#include <algorithm>

#include "puzzle/stage/timers/FrameTime.h"

namespace Brevant::Scenes::Puzzle {

void EraseRipple::Schedule(const Step& step, float second) {
    // A wait of none is a wait of one frame, as a routine's would be.
    const FrameTime& now = FrameTime::Current();
    const double until = second > 0.0f ? now.scaledTime + second : 0.0;
    pending_.push_back(Pending{step, until, now.frame, false});
}

bool EraseRipple::due(const Pending& pending) const {
    const FrameTime& now = FrameTime::Current();
    return now.frame > pending.frame && now.scaledTime >= pending.until;
}

bool EraseRipple::MoveNext() {
    // By index: a step schedules more, which may move the list.
    const size_t count = pending_.size();
    for (size_t i = 0; i < count && i < pending_.size(); ++i) {
        if (pending_[i].done || !due(pending_[i])) {
            continue;
        }
        pending_[i].done = true;
        const Step step = pending_[i].step;
        run_(step);
    }
    std::erase_if(pending_, [](const Pending& pending) { return pending.done; });
    return true;
}

}  // namespace Brevant::Scenes::Puzzle
