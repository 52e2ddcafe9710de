/*
 * Ranks the members by piece count, marks the ranks in turn, isolates each piece in a group of its
 * own and then moves the ranks into their columns one by one. Physics is off from the start until
 * the last rank is placed. The ranks are gathered before any piece moves, and the same index later
 * selects the column and the height.
 */
#include "puzzle/skills/gathering/SkillReCollect.h"

#include <algorithm>

#include "foundation/random/XORShiftRandom.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/tuning/BlockDefine.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// Ranks 0 to 2 use the first reference height, ranks 3 and 4 the second.
constexpr int32_t kRanksPerBase = 3;

}  // namespace

std::vector<BlockItem*> SkillReCollect::rank(int32_t index) const {
    PickUpBlockModule::Request request;
    request.type = PickUpBlockModule::EPickUpType::eMostType;
    request.pickupMostIdx = index;
    request.priorityNotChain = true;
    request.enableMacaron = true;
    return PickUpBlockModule(target).GetPickupList(request).value_or(PickupFilter::Pieces{});
}

// Lower pieces land higher, so the column comes down upside down.
void SkillReCollect::drop(BlockItem& piece, int32_t rankIndex) {
    const auto column = static_cast<size_t>(rankIndex);
    const float spread = static_cast<float>(XORShiftRandom::GetRandom(-XRandRange, XRandRange));
    // Rank 1 with a spread of 40 lands at -300 + 40 = -260; the clamp keeps outer columns within
    // the field when the spread pushes outward.
    const float x =
        std::clamp(RePosition[column] + spread, -BlockDefine::FieldXLimit, BlockDefine::FieldXLimit);
    // For rank 0 a piece at -200 goes to 700 + 200 = 900 and one at 100 goes to 600, which turns
    // the order over.
    const float y = YRepositionBase[column / kRanksPerBase] - piece.LocalPosition().y;
    piece.SetPos(x, y);
}

Engine::Routine SkillReCollect::skillExecution() {
    target->SetEnablePhysics(false);
    clearHighlights();
    for (Engine::Routine wait = waitFor(param.waitForPickUp); wait.MoveNext();) {
        co_yield nullptr;
    }
    enterFever();
    // A negative num still gives rank 0. The upper bound keeps drop inside both of its arrays, as
    // rank 4 reads height 4 / 3 = 1.
    const int32_t lastRank = std::clamp(param.num, 0, static_cast<int32_t>(RePosition.size()) - 1);
    std::vector<std::vector<BlockItem*>> ranks;
    for (int32_t index = 0; index <= lastRank; ++index) {
        ranks.push_back(rank(index));
        for (Engine::Routine marks = markPieces(ranks.back()); marks.MoveNext();) {
            co_yield nullptr;
        }
    }
    for (const std::vector<BlockItem*>& pieces : ranks) {
        for (BlockItem* piece : pieces) {
            target->BlockGroups().RemoveItem(piece);
            target->BlockGroups().AddNewGroup(piece);
        }
    }
    for (Engine::Routine wait = waitFor(param.waitForEffect); wait.MoveNext();) {
        co_yield nullptr;
    }
    for (size_t index = 0; index < ranks.size(); ++index) {
        // An empty rank is passed over without its pause.
        if (ranks[index].empty()) {
            continue;
        }
        for (BlockItem* piece : ranks[index]) {
            drop(*piece, static_cast<int32_t>(index));
        }
        for (Engine::Routine wait = waitFor(RankStep); wait.MoveNext();) {
            co_yield nullptr;
        }
    }
    // Comes after the last drop, so no rank is simulated while others are still being placed.
    target->SetEnablePhysics(true);
    for (Engine::Routine wait = waitFor(param.waitForAfter); wait.MoveNext();) {
        co_yield nullptr;
    }
    finishWithCenterSkill();
}

}  // namespace Brevant::Scenes::Puzzle
