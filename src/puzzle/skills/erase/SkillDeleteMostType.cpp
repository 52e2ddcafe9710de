/*
 * Erases the pieces of the top-ranked members in one go. The routine marks the ranks one after
 * another across frames, gathers them into a single list, waits, and hands that list on to be
 * erased. The refill amount comes from a callback that reads the board when it is called, not from
 * the size of the list.
 */
#include "puzzle/skills/erase/SkillDeleteMostType.h"

#include <algorithm>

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

// As many pieces as the board lacks of its full count, a piece still busy counted as gone.
int32_t SkillDeleteMostType::missingPieces() const {
    const auto idle = std::count_if(target->Blocks().begin(), target->Blocks().end(),
                                    [](const BlockItem* piece) { return !piece->IsProcessing(); });
    // With a full count of 45 and 38 idle pieces this gives 7.
    return PuzzleOptions::Current().CreateBlockNum() - static_cast<int32_t>(idle);
}

Engine::Routine SkillDeleteMostType::skillExecution() {
    beginEraseRun();
    for (Engine::Routine wait = waitFor(param.waitForPickUp); wait.MoveNext();) {
        co_yield nullptr;
    }
    std::vector<BlockItem*> erased;
    // The bound is inclusive: a num of 2 marks ranks 0, 1 and 2. Each rank is counted afresh once
    // the previous rank's marks have run, and a rank beyond the members present comes back empty.
    for (int32_t index = 0; index <= param.num; ++index) {
        const std::vector<BlockItem*> picked = rank(index);
        for (Engine::Routine marks = markPieces(picked); marks.MoveNext();) {
            co_yield nullptr;
        }
        erased.insert(erased.end(), picked.begin(), picked.end());
    }
    for (Engine::Routine wait = waitFor(param.waitForEffect); wait.MoveNext();) {
        co_yield nullptr;
    }
    if (!erased.empty()) {
        for (Engine::Routine tail = eraseWaitRefill(erased, false, [this] { return missingPieces(); });
             tail.MoveNext();) {
            co_yield nullptr;
        }
    }
    // Runs after an empty pick too, closing what beginEraseRun opened.
    endEraseRun();
}

}  // namespace Brevant::Scenes::Puzzle
