/*
 * Erases a list of pieces for a skill and returns where the resulting bomb belongs. The work runs
 * in separate passes over the same list: coins are judged, effects and scoring data registered and
 * groups left, the spot is chosen, pieces leave the board, and finally every piece takes its hit.
 * The order matters because later passes change what earlier ones read. All changes go through the
 * bound board or the pieces, and the module keeps no state between calls.
 */
#include "puzzle/skills/DeleteBlockModule.h"

#include <algorithm>
#include <cmath>

#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/counters/SkillConductor.h"
#include "puzzle/stage/tuning/BlockDefine.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// Where a skill's erase leaves its bomb: near the middle of the field, a little above its centre.
constexpr Engine::Vec3 kBombSpotTarget{0.0f, 300.0f, 0.0f};
constexpr float kFarAway = 9999.0f;

// Only a macaron can survive; any other piece is erased by its first hit.
bool survivesHit(const BlockItem& piece) {
    return piece.IsMacaron() && !piece.EnableDestroy();
}

}  // namespace

Engine::Vec3 DeleteBlockModule::DeleteBlocks(const std::vector<BlockItem*>& items, bool randDelete) const {
    if (items.empty() || !target) {
        return {};
    }
    // For a list of 5 pieces each registers a count of 5, or 1 with randDelete.
    const auto delCount = randDelete ? 1 : static_cast<int32_t>(items.size());
    // Judged on the groups as they stand before the erase takes the first piece out of its group.
    std::vector<bool> coins;
    for (const BlockItem* piece : items) {
        coins.push_back(coinEmit(items, *piece));
    }
    for (size_t i = 0; i < items.size(); ++i) {
        BlockItem* piece = items[i];
        if (piece->IsMacaron()) {
            const bool survives = survivesHit(*piece);
            target->DeleteEfxFuncEx(
                survives ? EffectManager::E_Effect::macaronHit : EffectManager::E_Effect::macaronExplosion,
                piece->Position(), true);
            if (survives) {
                // A surviving macaron keeps its state and group and registers no score, but still
                // takes damage in the last pass.
                continue;
            }
        }
        target->DeleteParamRegister(
            BlockItem::stDelParms(piece->Position(), coins[i], piece->MemberID(), delCount));
        piece->SetBlockState(BlockItem::State::Delete);
        if (piece->Group()) {
            target->BlockGroups().RemoveItem(piece);
        }
    }
    const Engine::Vec3 spot = bombSpot(items);
    for (BlockItem* piece : items) {
        if (!survivesHit(*piece)) {
            target->removeFromBoard(*piece);
            target->DeleteAppointRegister(*piece);
        }
    }
    // Hits come last because damage may change what survivesHit reads; earlier, a macaron treated
    // as surviving in the first pass could be taken off the board in the next.
    for (BlockItem* piece : items) {
        piece->Damage(false);
    }
    return spot;
}

// Coins fly from a large erase; scored per former group, only from the pieces of a large group.
bool DeleteBlockModule::coinEmit(const std::vector<BlockItem*>& items, const BlockItem& piece) {
    // With 3 pieces of one group and 4 of another, undivided chains compare 7 with the threshold
    // for every piece; divided ones compare 3 for the first group and 4 for the second.
    if (!SkillConductor::ChainDivide()) {
        return static_cast<int32_t>(items.size()) >= BlockDefine::EnableCoinEfxCount;
    }
    if (!piece.Group()) {
        return false;
    }
    const int32_t groupId = piece.Group()->GroupId();
    const auto sameGroup = std::count_if(items.begin(), items.end(), [groupId](const BlockItem* other) {
        return other->Group() && other->Group()->GroupId() == groupId;
    });
    return sameGroup >= BlockDefine::EnableCoinEfxCount;
}

Engine::Vec3 DeleteBlockModule::bombSpot(const std::vector<BlockItem*>& items) {
    float best = kFarAway;
    Engine::Vec3 spot = items.front()->LocalPosition();
    for (const BlockItem* piece : items) {
        const Engine::Vec3 d = piece->LocalPosition() - kBombSpotTarget;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // Pieces at (0, 100) and (40, 330) lie 200 and 50 from the target, so the second wins. If
        // none is nearer than kFarAway, the first piece's position stands.
        if (distance < best) {
            best = distance;
            spot = piece->LocalPosition();
        }
    }
    return spot;
}

}  // namespace Brevant::Scenes::Puzzle
