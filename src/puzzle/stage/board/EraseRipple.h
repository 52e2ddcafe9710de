#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Brevant::Scenes::Puzzle {

class BlockGroup;
class BlockItem;

// The erase ripple's steps waiting for their turn, each a wait of scaled game time after it was
// scheduled and never in that same frame. One routine on the board runs them all, a pass a frame, in
// the order they were scheduled: a step costs no routine of its own, so once the list has grown to the
// board's largest ripple an erase allocates nothing.
class EraseRipple : public Engine::IEnumerator {
public:
    // The piece a link leads to, the group it was scheduled in, and what the step carries on with.
    struct Step {
        Engine::Ref<BlockItem> piece;
        std::weak_ptr<BlockGroup> group;
        int32_t chainDepth = 0;
        int32_t blockNeighborsCount = 0;
        bool isBombExp = false;
        bool isLastBonus = false;
    };
    using Runner = std::function<void(const Step&)>;

    explicit EraseRipple(Runner run) : run_(std::move(run)) {}

    // Due `second` seconds of scaled time from now; in the next frame when 0 or less.
    void Schedule(const Step& step, float second);
    // The steps of a routine that stopped: they never run.
    void Clear() { pending_.clear(); }
    bool Empty() const { return pending_.empty(); }

    // Runs the steps that are due; steps they schedule wait for a later frame. Never ends.
    bool MoveNext() override;
    const std::any& Current() const override { return current_; }

private:
    struct Pending {
        Step step;
        double until = 0.0;
        int64_t frame = 0;
        bool done = false;
    };

    bool due(const Pending& pending) const;

    Runner run_;
    std::vector<Pending> pending_;
    std::any current_;
};

}  // namespace Brevant::Scenes::Puzzle
