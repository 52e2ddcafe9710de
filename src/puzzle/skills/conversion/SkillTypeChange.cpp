/*
 * Converts the pieces of the requested shape to the leader's member, using the shared marking and
 * conversion steps.
 */
#include "puzzle/skills/conversion/SkillTypeChange.h"

#include "puzzle/stage/board/BlockManagerWithTap.h"

namespace Brevant::Scenes::Puzzle {

Engine::Routine SkillTypeChange::skillExecution() {
    clearHighlights();
    enterFever();
    PickUpBlockModule::Request request = shapedRequest();
    request.filter = PickUpBlockModule::All;
    // Picked before the wait, so the list is settled by the board at the start of the run.
    const std::vector<BlockItem*> picked =
        PickUpBlockModule(target).GetPickupList(request).value_or(PickupFilter::Pieces{});
    for (Engine::Routine wait = waitFor(param.waitForPickUp); wait.MoveNext();) {
        co_yield nullptr;
    }
    // With nothing to convert the marks are skipped, but the closing wait is kept, as
    // convertPicked would have made it.
    if (picked.empty()) {
        for (Engine::Routine wait = waitFor(param.waitForAfter); wait.MoveNext();) {
            co_yield nullptr;
        }
    } else {
        const int32_t leader = target->Leader();
        const Conversion toLeader = withExtraSprites(leader, param.skillValue);
        for (Engine::Routine steps = convertPicked(picked, [toLeader] { return toLeader; });
             steps.MoveNext();) {
            co_yield nullptr;
        }
    }
    endConversion();
}

}  // namespace Brevant::Scenes::Puzzle
