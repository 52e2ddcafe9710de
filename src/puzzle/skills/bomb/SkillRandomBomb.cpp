/*
 * Runs as one coroutine that picks pieces, waits, marks them, turns them into bombs and hands over
 * to the center skill. The pick is made before the first wait, and toBombs later converts exactly
 * that list, held as raw pointers. An empty pick skips the marking, the conversion and the after
 * wait, but the run still finishes.
 */
#include "puzzle/skills/bomb/SkillRandomBomb.h"

#include "foundation/random/XORShiftRandom.h"
#include "puzzle/skills/EditBlockModule.h"

namespace Brevant::Scenes::Puzzle {

namespace {

using BombType = BlockItem::E_BombType;

// eNormal to eScore, one in four each.
BombType drawnKind() {
    // Integer division drops the last two digits: a draw of 100 to 199 gives 1, and 400 to 499
    // gives 4.
    constexpr int32_t kScale = 100;
    return static_cast<BombType>(XORShiftRandom::GetRandom(kScale, 5 * kScale) / kScale);
}

}  // namespace

void SkillRandomBomb::toBombs(const std::vector<BlockItem*>& picked) const {
    const EditBlockModule edit(target);
    if (param.forceBombType != BombType::eNon) {
        // A forced eMax is turned into eNormal; eNon does not reach this line, as it selects the
        // draw per piece below.
        const BombType kind = param.forceBombType == BombType::eMax ? BombType::eNormal : param.forceBombType;
        edit.ChangeBlockToBomb(picked, static_cast<int32_t>(picked.size()), kind, param.isWideRange);
        return;
    }
    for (BlockItem* piece : picked) {
        edit.ChangeBlockToBomb(*piece, drawnKind(), param.isWideRange);
    }
}

Engine::Routine SkillRandomBomb::skillExecution() {
    clearHighlights();
    enterFever();
    PickUpBlockModule::Request request;
    request.type = param.binaryMap.empty() ? PickUpBlockModule::EPickUpType::eRandom
                                           : PickUpBlockModule::EPickUpType::eBinaryMap;
    request.randomCount = XORShiftRandom::GetRandom(param.numMin, param.numMax);
    request.targetMemberList = param.targetMember;
    request.binaryMap = param.binaryMap;
    request.sortType = param.sortType;
    request.priorityNotChain = param.priorityNotChain;
    request.filter = PickUpBlockModule::TreasureKibbo;
    // A missing list and an empty one are treated alike from here on.
    const std::vector<BlockItem*> picked =
        PickUpBlockModule(target).GetPickupList(request).value_or(PickupFilter::Pieces{});
    for (Engine::Routine wait = waitFor(param.waitForPickUp); wait.MoveNext();) {
        co_yield nullptr;
    }
    if (!picked.empty()) {
        for (Engine::Routine marks = markThenWaitEffect(picked); marks.MoveNext();) {
            co_yield nullptr;
        }
        toBombs(picked);
        for (Engine::Routine wait = waitFor(param.waitForAfter); wait.MoveNext();) {
            co_yield nullptr;
        }
    }
    finishWithCenterSkill();
}

}  // namespace Brevant::Scenes::Puzzle
