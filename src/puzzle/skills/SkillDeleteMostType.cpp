/*
 * Erases the members with the most pieces on the board, rank by rank, as a single erase. Each rank
 * is picked and marked in turn and added to one list, which is erased and scored together after
 * the effect wait. The refill is measured from the board and not from the erased count.
 */
#include "puzzle/skills/SkillDeleteMostType.h"

#include <algorithm>

#include "puzzle/skills/EditBlockModule.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Scenes::Puzzle {

// The pieces of the member with the index-th most pieces on the board.
std::vector<BlockItem*> SkillDeleteMostType::rank(int32_t index) const {
    PickUpBlockModule::Request request;
    request.type = PickUpBlockModule::EPickUpType::eMostType;
    request.pickupMostIdx = index;
    request.sortType = param.sortType;
    request.enableMacaron = true;
    request.enableBomb = param.causingBomb;
    return PickUpBlockModule(target).GetPickupList(request).value_or(PickupFilter::Pieces{});
}

Engine::Routine SkillDeleteMostType::skillExecution() {
    beginEraseRun();
    startWait(param.waitForPickUp);
    while (!waitDone()) {
        co_yield nullptr;
    }
    std::vector<BlockItem*> erased;
    // The bound is inclusive: num 0 takes the top rank alone, num 2 takes ranks 0, 1 and 2.
    for (int32_t index = 0; index <= param.num; ++index) {
        const std::vector<BlockItem*> picked = rank(index);
        for (Engine::Routine marks = markPieces(picked); marks.MoveNext();) {
            co_yield nullptr;
        }
        erased.insert(erased.end(), picked.begin(), picked.end());
    }
    startWait(param.waitForEffect);
    while (!waitDone()) {
        co_yield nullptr;
    }
    if (!erased.empty()) {
        const std::vector<Engine::Vec3> spots = eraseAndScore(erased, false);
        startWait(param.waitForAfter);
        while (!waitDone()) {
            co_yield nullptr;
        }
        // Pieces still being processed do not count as present. With a CreateBlockNum of 45 and 38
        // idle pieces the count is 7, however many were erased. A full board gives 0 or less, and
        // AddToBlock then adds no refills.
        const auto idle = std::count_if(target->Blocks().begin(), target->Blocks().end(),
                                        [](const BlockItem* piece) { return !piece->IsProcessing(); });
        EditBlockModule(target).AddToBlock(
            PuzzleOptions::Current().CreateBlockNum() - static_cast<int32_t>(idle), spots.front(),
            param.isMakeBomb, param.makeBombType, param.forceBombType, spots);
    }
    endEraseRun();
}

}  // namespace Brevant::Scenes::Puzzle
