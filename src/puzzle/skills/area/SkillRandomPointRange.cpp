/*
 * Picks the pieces around random field points, waits for the effect, then erases them together,
 * scores and refills. The picks are fixed before that wait, and the same list is used after it.
 */
#include "puzzle/skills/area/SkillRandomPointRange.h"

#include <algorithm>

#include "engine/core/RandomGenerator.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/stage/tuning/BlockDefine.h"

namespace Brevant::Scenes::Puzzle {

std::vector<BlockItem*> SkillRandomPointRange::pickAroundPoints() const {
    Engine::RandomGenerator points(static_cast<uint64_t>(FrameTime::Current().frame));
    // The limits are cut to whole numbers, so a limit of 3.5 would count as 3 and the points fall
    // on whole coordinates.
    const auto xLimit = static_cast<int>(BlockDefine::FieldXLimit);
    const auto yMin = static_cast<int>(BlockDefine::FieldYLimitMin);
    const auto yMax = static_cast<int>(BlockDefine::FieldYLimitMax);
    const PickUpBlockModule pickup(target);
    PickUpBlockModule::Request request;
    request.type = PickUpBlockModule::EPickUpType::eRange;
    request.range = param.widthRange;
    request.sortType = PickupFilter::ESortType::eSortByDist;
    request.priorityNotChain = true;
    request.enableMacaron = true;
    request.enableBomb = param.causingBomb;
    std::vector<BlockItem*> erased;
    for (int32_t i = 0; i < param.num; ++i) {
        request.x = static_cast<float>(points.Int(-xLimit, xLimit - 1));
        request.y = static_cast<float>(points.Int(yMin, yMax - 1));
        const std::vector<BlockItem*> picked = pickup.GetPickupList(request).value_or(PickupFilter::Pieces{});
        for (BlockItem* piece : picked) {
            // Nothing is erased between points, so neighbouring circles can pick the same piece.
            // Picks of ids {7, 8} and {8, 9} give {7, 8, 9}, which keeps a piece from being erased
            // and scored twice.
            const bool held = std::any_of(erased.begin(), erased.end(),
                                          [piece](const BlockItem* p) { return p->ID() == piece->ID(); });
            if (!held) {
                erased.push_back(piece);
            }
        }
        // The ring appears at the first piece in the distance order, not at the drawn point; a
        // point with no pieces around it shows none.
        if (!picked.empty()) {
            target->EmitSkillEmphasisEffect(EffectManager::E_SkillEmphasisEffect::eWaterRing,
                                            picked.front()->Position(), nullptr);
        }
    }
    return erased;
}

Engine::Routine SkillRandomPointRange::skillExecution() {
    // With a count of zero or less the run skips both waits and goes straight to its finish.
    if (param.num > 0) {
        for (Engine::Routine wait = waitFor(param.waitForPickUp); wait.MoveNext();) {
            co_yield nullptr;
        }
        const std::vector<BlockItem*> erased = pickAroundPoints();
        for (Engine::Routine wait = waitFor(param.waitForEffect); wait.MoveNext();) {
            co_yield nullptr;
        }
        // When no point found a piece, the waits have still run but there is no erase, score or
        // refill.
        if (!erased.empty()) {
            for (Engine::Routine tail = eraseWaitRefill(erased, false); tail.MoveNext();) {
                co_yield nullptr;
            }
        }
    }
    finishWithCenterSkill();
}

}  // namespace Brevant::Scenes::Puzzle
