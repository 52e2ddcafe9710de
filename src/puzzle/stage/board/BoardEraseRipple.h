#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/RoutineHandle.h"
#include "puzzle/stage/board/EraseRipple.h"

namespace Brevant::Scenes::Puzzle {

class BlockItem;
class BlockManagerWithTap;

// The erase of a group link by link: each erased piece schedules the far ends of its links a wait
// later, in scaled time, with the erase's effects, sounds and counts, and the refills the group owes
// paid out once its last piece is gone. The waiting steps run on one routine of the board.
class BoardEraseRipple {
public:
    explicit BoardEraseRipple(BlockManagerWithTap& board) : board_(board) {}

    // Starts the erase of the tapped piece's group, leaving a bomb in its place when the group is large.
    void ClearChainList(BlockItem& block);
    // One step of an erase ripple: erases the piece and schedules its linked neighbours.
    void deleteAndCreateBlockRecursivryWithWait(BlockItem& block, int32_t chainDepth,
                                                int32_t blockNeighborsCount, bool isBombExp,
                                                bool isSkipCreate, bool isLastBonus);
    void toggleModeDeletingBlocks(int64_t idGroup, bool b);
    bool IsDeletingBlocks() const { return !deletingGroupList_.empty(); }

private:
    void scheduleNeighbours(BlockItem& block, int32_t chainDepth, int32_t blockNeighborsCount, bool isBombExp,
                            bool isLastBonus);
    void runRippleStep(const EraseRipple::Step& step);
    bool rippleRunning();
    float rippleWait(int32_t blockNeighborsCount, bool isBombExp) const;
    void retireErased(BlockItem& block, int32_t chainDepth, int32_t blockNeighborsCount, bool isSkipCreate,
                      bool isLastBonus);
    void payOwedRefills(int32_t chainDepth);

    BlockManagerWithTap& board_;
    std::vector<int64_t> deletingGroupList_;
    std::shared_ptr<EraseRipple> ripple_ =
        std::make_shared<EraseRipple>([this](const EraseRipple::Step& step) { runRippleStep(step); });
    Engine::RoutineHandle rippleRun_;
};

}  // namespace Brevant::Scenes::Puzzle
