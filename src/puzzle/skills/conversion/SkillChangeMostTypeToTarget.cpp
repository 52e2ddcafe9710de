/*
 * Gathers the pieces of the most numerous members and converts them to the first target member.
 * The run waits first and picks afterwards, so the ranking reflects the board at the end of that
 * wait. Marking, conversion and the closing wait are left to convertPicked.
 */
#include "puzzle/skills/conversion/SkillChangeMostTypeToTarget.h"

#include "puzzle/stage/board/BlockManagerWithTap.h"

namespace Brevant::Scenes::Puzzle {

std::vector<BlockItem*> SkillChangeMostTypeToTarget::mostNonLeaderPieces() const {
    const int32_t leader = target->Leader();
    const PickUpBlockModule pickup(target);
    PickUpBlockModule::Request request;
    request.type = PickUpBlockModule::EPickUpType::eMostType;
    request.sortType = param.sortType;
    request.priorityNotChain = true;
    std::vector<BlockItem*> pieces;
    int32_t counted = 0;
    // index walks the ranks while counted grows for non-leaders alone. With num 1 and the leader
    // at rank 1, ranks 0 and 2 are taken and the loop stops at index 3.
    for (int32_t index = 0; counted < param.num + 1; ++index) {
        request.pickupMostIdx = index;
        const std::vector<BlockItem*> rank = pickup.GetPickupList(request).value_or(PickupFilter::Pieces{});
        if (rank.empty()) {
            break;
        }
        // One piece is enough to identify the rank's member; the check above guarantees there is
        // one.
        if (rank.front()->MemberID() != leader) {
            pieces.insert(pieces.end(), rank.begin(), rank.end());
            ++counted;
        }
    }
    // The ranks ran out before the quota was met, so the leader's pieces fill in, behind the
    // others in the list.
    if (counted < param.num + 1) {
        request.type = PickUpBlockModule::EPickUpType::eTargetType;
        request.targetMemberList = {leader};
        const std::vector<BlockItem*> leaders =
            pickup.GetPickupList(request).value_or(PickupFilter::Pieces{});
        pieces.insert(pieces.end(), leaders.begin(), leaders.end());
    }
    return pieces;
}

// A definition that names no target member converts nothing: the run ends after its first wait.
Engine::Routine SkillChangeMostTypeToTarget::skillExecution() {
    clearHighlights();
    enterFever();
    for (Engine::Routine wait = waitFor(param.waitForPickUp); wait.MoveNext();) {
        co_yield nullptr;
    }
    const std::vector<BlockItem*> picked =
        param.targetMember.empty() ? std::vector<BlockItem*>{} : mostNonLeaderPieces();
    if (!picked.empty()) {
        // front() is valid here: an empty targetMember has already left picked empty.
        const Conversion toTarget = withExtraSprites(param.targetMember.front(), param.skillValue);
        for (Engine::Routine steps = convertPicked(picked, [toTarget] { return toTarget; });
             steps.MoveNext();) {
            co_yield nullptr;
        }
    }
    endConversion();
}

}  // namespace Brevant::Scenes::Puzzle
