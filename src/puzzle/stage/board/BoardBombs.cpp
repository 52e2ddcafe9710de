/*
 * Carries out a bomb's blast and the induced explosion at a tapped piece. ExplosionBomb gathers
 * the pieces in the radius, adds their whole groups to the board's delete list, and hands each
 * grouped piece to the erase ripple. The order of its steps matters, because the spots, the list
 * and the group sizes are read before the ripple takes the groups apart. The induced explosion
 * goes through the delete and edit modules instead, so SetUp must have run before it. While
 * AppData::AfterDelete holds, called frozen here, pieces are marked and stay on the board.
 */
#include "puzzle/stage/board/BoardBombs.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "engine/core/Ref.h"
#include "foundation/defines/SoundDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "puzzle/skills/CardSkillManager.h"
#include "puzzle/skills/pickup/PickUpBlockModule.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/macaron/MacaronManager.h"
#include "puzzle/stage/missions/MissionMng.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Scenes::Puzzle {

void BoardBombs::SetUp() {
    deleteModule_ = std::make_unique<DeleteBlockModule>(&board_);
    editModule_ = std::make_unique<EditBlockModule>(&board_);
}

// A bomb card ready for this bomb widens a blast of the play; the last bonus keeps the radius it shows.
float BoardBombs::detonationRadius(const BlockItem& bomb) {
    const float radius = bomb.GetDetonationRange();
    // Stays 0 without a card manager or a ready card, so the bomb's own range is then the result.
    float addRange = 0.0f;
    if (const Engine::Ref<CardSkillManager> cards = CardSkillManager::Instance();
        cards && cards->BeforeExplodeBomb(bomb.BombType())) {
        cards->HookTriggerOnEraseBomb(radius, addRange);
    }
    return radius + addRange;
}

void BoardBombs::ExplosionBomb(BlockItem& blockBomb, bool isLastBonus, float lastBonusDetonation) {
    const float radius = isLastBonus ? lastBonusDetonation : detonationRadius(blockBomb);
    // Kept apart from the delete list: hitBlast goes through the blast while it adds to that list.
    const std::vector<BlockItem*> blast = GetAroundBlockList(blockBomb, radius);
    std::vector<BlockItem*>& appointments = board_.GetDeleteList();
    // This is the board's own list, not a copy; hitBlast and makeSpotBombs reach the same one
    // through GetDeleteList. It is not emptied here, so entries already in it count too.
    appointments.insert(appointments.end(), blast.begin(), blast.end());
    StageServices::PlayPreset(Define::SoundDefine::MainPuzzle::SeBomb);
    board_.AddEraseBombCount(blockBomb.BombType(), 1);
    // The place and the spots are taken before the bomb is retired, since both depend on where it
    // stands.
    const Engine::Vec3 bombAt = blockBomb.Position();
    const std::vector<BlockItem*> spots = bombSpots(blast, blockBomb);
    retireExplodedBomb(blockBomb);
    // Must come before makeSpotBombs, whose index refers to the list with the group members added.
    const bool isMacaronDestroy = hitBlast(blast);
    const int32_t spotIndex = makeSpotBombs(spots);
    // The one more is the bomb itself. Starting from an empty list, a blast that hits a macaron
    // and two pieces of a group of five appoints 3 pieces, hitBlast adds the other 3, and the
    // count is 7.
    const auto blockNeighborsCount = static_cast<int32_t>(appointments.size()) + 1;
    // The appointments grow no further from here; the steps below only erase.
    const std::vector<BlockItem*> appointed = appointments;
    // Each grouped piece starts at depth 0 in this one pass, so the blast does not wait for the
    // ripple to travel along the links. Macarons and other pieces without a group are passed over.
    // The piece at spotIndex owes no refill; with -1 no piece is exempt.
    for (size_t i = 0; i < appointed.size(); ++i) {
        if (const std::shared_ptr<BlockGroup> group = appointed[i]->Group()) {
            group->State = BlockGroup::EState::Deleting;
            board_.Ripple().deleteAndCreateBlockRecursivryWithWait(*appointed[i], 0, blockNeighborsCount, true,
                                                   static_cast<int32_t>(i) == spotIndex, isLastBonus);
        }
    }
    if (!AppData::AfterDelete()) {
        Extensions::ActionExtension::SafeCall(
            board_.DeleteEfxFunc, board_.GetDelEffect(static_cast<int32_t>(appointed.size())), bombAt, false);
        refillAfterBlast(isMacaronDestroy);
    }
}

// Frozen, the bomb stays where it is, spent.
void BoardBombs::retireExplodedBomb(BlockItem& bomb) {
    if (AppData::AfterDelete()) {
        bomb.SetBlockState(BlockItem::State::Empty);
        bomb.SetAfterDelete(true);
        return;
    }
    // Off the board first, then damaged: the same order as for a broken macaron and an erased
    // piece.
    board_.removeFromBoard(bomb);
    bomb.Damage(false);
}

// One piece per group of bomb size in the blast: the one nearest to the bomb, the first on a tie.
std::vector<BlockItem*> BoardBombs::bombSpots(const std::vector<BlockItem*>& blast,
                                                       const BlockItem& bomb) const {
    const auto nearness = [&](const BlockItem* piece) {
        const Engine::Vec3 d = piece->Position() - bomb.Position();
        // The squared distance is enough to compare by, and spares the root; z plays no part.
        return d.x * d.x + d.y * d.y;
    };
    std::vector<BlockItem*> spots;
    for (BlockItem* piece : blast) {
        if (!piece->Group() || !piece->Group()->IsBombSize()) {
            continue;
        }
        const auto same = std::find_if(spots.begin(), spots.end(), [&](const BlockItem* spot) {
            return spot->Group()->GroupId() == piece->Group()->GroupId();
        });
        if (same == spots.end()) {
            spots.push_back(piece);
        } else if (nearness(piece) < nearness(*same)) {
            *same = piece;
        }
    }
    return spots;
}

// Macarons take a hit; a piece in a group brings its whole group into the appointments. Whether a
// macaron was destroyed.
bool BoardBombs::hitBlast(const std::vector<BlockItem*>& blast) {
    bool isMacaronDestroy = false;
    // Goes through the blast and not the appointments, because the push_back below may move that
    // list's storage in the middle of the loop.
    for (BlockItem* piece : blast) {
        if (piece->IsMacaron()) {
            if (AppData::AfterDelete()) {
                piece->SetAfterDelete(true);
                continue;
            }
            // Asked once, before the damage is dealt, so that the removal, the effect and the
            // return value all follow from the same answer.
            const bool breaks = piece->EnableDestroy();
            if (breaks) {
                board_.removeFromBoard(*piece);
                isMacaronDestroy = true;
            }
            Extensions::ActionExtension::SafeCall(
                board_.DeleteEfxFunc,
                breaks ? EffectManager::E_Effect::macaronExplosion : EffectManager::E_Effect::macaronHit,
                piece->Position(), false);
            piece->Damage(false);
        } else if (const std::shared_ptr<BlockGroup> group = piece->Group()) {
            std::vector<BlockItem*>& appointments = board_.GetDeleteList();
            for (BlockItem* member : group->Blocks) {
                // Members inside the radius are in the list already; without this check they would
                // be counted and erased twice.
                if (!BlockManagerWithTap::ListHolds(appointments, *member)) {
                    appointments.push_back(member);
                }
            }
        }
    }
    return isMacaronDestroy;
}

// The spots' groups leave bombs; the index of the last spot among the appointments, or -1.
int32_t BoardBombs::makeSpotBombs(const std::vector<BlockItem*>& spots) {
    // With the option off, -1 matches no index in the caller's loop.
    if (!PuzzleOptions::Current().IsCreateBombOnExplosion()) {
        return -1;
    }
    int32_t spotIndex = -1;
    const std::vector<BlockItem*>& appointments = board_.GetDeleteList();
    for (size_t i = 0; i < appointments.size(); ++i) {
        BlockItem* piece = appointments[i];
        if (!BlockManagerWithTap::ListHolds(spots, *piece)) {
            continue;
        }
        spotIndex = static_cast<int32_t>(i);
        if (!AppData::AfterDelete()) {
            const Engine::Vec3 at = piece->LocalPosition();
            // The group still has all its pieces here, as the ripple has yet to start, so the bomb
            // is made for the full size. Frozen, the index is still found but no bomb is made.
            board_.CreateBomb(Engine::Vec2{at.x, at.y}, static_cast<int32_t>(piece->Group()->Blocks.size()), false);
        }
    }
    return spotIndex;
}

// What replaces the bomb and a destroyed macaron; the erased pieces owe their own refills.
void BoardBombs::refillAfterBlast(bool isMacaronDestroy) {
    if (!AppData::EnableAddBlock()) {
        return;
    }
    MacaronManager* macarons = MacaronManager::Instance();
    // One macaron stands in for all the refills, even when two would be due.
    if (macarons && macarons->EnableCreateMacaron()) {
        board_.CreateMacaron(board_.GetCreatePosition());
        return;
    }
    const int32_t count = getCreateNum(isMacaronDestroy);
    for (int32_t i = 0; i < count; ++i) {
        board_.createNormalBlockOrBomb(count);
    }
}

std::vector<BlockItem*> BoardBombs::GetAroundBlockList(const BlockItem& center, float radias) const {
    const Engine::Vec3 c = center.LocalPosition();
    std::vector<BlockItem*> around;
    for (BlockItem* piece : board_.Blocks()) {
        // Macarons are not left out here, which is how hitBlast comes to see them.
        if (piece->IsBomb() || piece->IsProcessing() || piece->AllowDiffTypeConnect()) {
            continue;
        }
        const Engine::Vec3 d = piece->LocalPosition() - c;
        // Compared as squares. With a radius of 100, a piece 60 across and 80 up is at exactly 100
        // and stays out, as 10000 is not below 10000; a radius of 0 takes nothing.
        if (d.x * d.x + d.y * d.y < radias * radias) {
            around.push_back(piece);
        }
    }
    return around;
}

// The pieces an induced explosion takes: the tapped piece, then for each piece of its group the free
// pieces within the induced-explosion radius around it while the skill runs or the piece carries the
// attribute, else the piece itself.
std::vector<BlockItem*> BoardBombs::causingTargets(BlockItem& block) const {
    // The tapped piece goes in first and is taken whatever the picks below return.
    std::vector<BlockItem*> taken{&block};
    const auto take = [&taken](BlockItem* piece) {
        if (!BlockManagerWithTap::ListHolds(taken, *piece)) {
            taken.push_back(piece);
        }
    };
    const std::shared_ptr<BlockGroup> group = block.Group();
    if (!group) {
        return taken;
    }
    for (BlockItem* piece : group->Blocks) {
        const bool skill = AppData::IsCausingExplosion();
        if (!board_.PickupModule() || (!skill && !piece->HasCausingExpAttr())) {
            take(piece);
            continue;
        }
        PickUpBlockModule::Request around;
        around.type = PickUpBlockModule::EPickUpType::eRange;
        // While the skill runs, its radius applies to every piece of the group, even one with an
        // attribute and a radius of its own.
        around.range = skill ? AppData::CausingRangeRadius() : piece->CausingRangeRadius();
        around.x = piece->LocalPosition().x;
        around.y = piece->LocalPosition().y;
        around.priorityNotChain = true;
        around.enableMacaron = true;
        around.enableBomb = AppData::CausingBomb() || piece->IsBombCausing();
        // A pick without a result adds nothing for this piece. Overlapping ranges return the same
        // pieces again, and take drops the repeats.
        for (BlockItem* picked : board_.PickupModule()->GetPickupList(around).value_or(PickupFilter::Pieces{})) {
            take(picked);
        }
    }
    return taken;
}

void BoardBombs::causingExplosion(BlockItem& block) {
    if (block.IsBomb()) {
        return;
    }
    const std::vector<BlockItem*> taken = causingTargets(block);
    // Noted before the erase, since erased pieces may no longer lead to their groups. An id
    // appears once for each piece taken from that group.
    std::vector<int32_t> groupIds;
    for (const BlockItem* piece : taken) {
        if (piece->IsNormal() && piece->Group()) {
            groupIds.push_back(piece->Group()->GroupId());
        }
    }
    deleteModule_->DeleteBlocks(taken, false);
    // Reads the pieces after DeleteBlocks, so it relies on them still existing and still knowing
    // their bomb type.
    for (const BlockItem* piece : taken) {
        if (piece->IsBomb()) {
            MissionMng::NoticeBombMission(*piece, board_.MissionExcFunc);
            board_.AddEraseBombCount(piece->BombType(), 1);
            Extensions::ActionExtension::SafeCall(board_.exBombEfxFunc, piece->BombType());
        }
    }
    Extensions::ActionExtension::SafeCall(board_.AtCausingScoreCalcFunc);
    // Counts everything taken, the tapped piece, bombs and macarons included; the bomb kind and
    // the refill both go by this number.
    const auto size = static_cast<int32_t>(taken.size());
    const BlockItem::E_BombType kind = board_.GetCreateBombType(size);
    editModule_->AddToBlock(size, block.LocalPosition(),
                            size >= PuzzleOptions::Current().EnableBombCreateNum(), kind,
                            BlockItem::E_BombType::eMax, {});
    // Comes last, so that the groups are worked out again on a board with the erase and the
    // additions done.
    board_.Regrouping(groupIds);
}

std::vector<BlockItem*> BoardBombs::GetBombArray() const {
    const std::vector<BlockItem*>& pieces = board_.Blocks();
    std::vector<BlockItem*> bombs;
    std::copy_if(pieces.begin(), pieces.end(), std::back_inserter(bombs),
                 [](const BlockItem* piece) { return piece->IsBomb(); });
    BlockMngBase::SortBy(bombs, BlockMngBase::compareByPosY);
    return bombs;
}

}  // namespace Brevant::Scenes::Puzzle
