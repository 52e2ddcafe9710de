/*
 * Erases one picked set of pieces, then refills the board. The pick is made once, before the first
 * wait, and the same list is counted, marked and erased, its size setting the refill. An empty
 * pick skips all of that, but endEraseRun still runs, since beginEraseRun has already switched the
 * board's physics off.
 */
#include "puzzle/skills/SkillDelete.h"

#include "puzzle/skills/EditBlockModule.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"

namespace Brevant::Scenes::Puzzle {

Engine::Routine SkillDelete::skillExecution() {
    beginEraseRun();
    PickUpBlockModule::Request request = shapedRequest();
    // Macarons can be picked under each shape except eNotChain.
    request.enableMacaron = pickUpType != PickUpBlockModule::EPickUpType::eNotChain;
    request.enableBomb = param.causingBomb;
    const std::vector<BlockItem*> picked =
        PickUpBlockModule(target).GetPickupList(request).value_or(PickupFilter::Pieces{});
    startWait(param.waitForPickUp);
    while (!waitDone()) {
        co_yield nullptr;
    }
    if (!picked.empty()) {
        const auto count = static_cast<int32_t>(picked.size());
        countErasedBombs(picked);
        for (Engine::Routine marks = markPieces(picked); marks.MoveNext();) {
            co_yield nullptr;
        }
        startWait(param.waitForEffect);
        while (!waitDone()) {
            co_yield nullptr;
        }
        const std::vector<Engine::Vec3> spots =
            eraseAndScore(picked, pickUpType == PickUpBlockModule::EPickUpType::eRandom);
        startWait(param.waitForAfter);
        while (!waitDone()) {
            co_yield nullptr;
        }
        EditBlockModule(target).AddToBlock(count, spots.front(), param.isMakeBomb, param.makeBombType,
                                           param.forceBombType, spots);
    }
    endEraseRun();
}

}  // namespace Brevant::Scenes::Puzzle
