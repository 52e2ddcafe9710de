/*
 * Runs an erase skill from pick to refill. The pieces are chosen before the first wait, then
 * counted for bombs, marked and handed to the erase. An empty pick skips those steps.
 */
#include "puzzle/skills/erase/SkillDelete.h"

#include "puzzle/stage/board/BlockManagerWithTap.h"

namespace Brevant::Scenes::Puzzle {

Engine::Routine SkillDelete::skillExecution() {
    beginEraseRun();
    PickUpBlockModule::Request request = shapedRequest();
    request.enableMacaron = pickUpType != PickUpBlockModule::EPickUpType::eNotChain;
    request.enableBomb = param.causingBomb;
    const std::vector<BlockItem*> picked =
        PickUpBlockModule(target).GetPickupList(request).value_or(PickupFilter::Pieces{});
    for (Engine::Routine wait = waitFor(param.waitForPickUp); wait.MoveNext();) {
        co_yield nullptr;
    }
    if (!picked.empty()) {
        // Counted ahead of the erase, while the picked pieces are still in place.
        countErasedBombs(picked);
        for (Engine::Routine marks = markThenWaitEffect(picked); marks.MoveNext();) {
            co_yield nullptr;
        }
        const bool randDelete = pickUpType == PickUpBlockModule::EPickUpType::eRandom;
        for (Engine::Routine tail = eraseWaitRefill(picked, randDelete); tail.MoveNext();) {
            co_yield nullptr;
        }
    }
    // Reached with an empty pick too, so the run opened by beginEraseRun is closed on both paths.
    endEraseRun();
}

}  // namespace Brevant::Scenes::Puzzle
