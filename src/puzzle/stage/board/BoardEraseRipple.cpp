/*
 * Erases a group piece by piece, spreading from one piece along the group's links. Each erased
 * piece marks its unfollowed links and schedules their far ends; the routine's steps come back
 * through runRippleStep to the same erase. The refills owed are counted on the board and paid when
 * a group has lost its last piece. While AppData::AfterDelete holds, called frozen here, pieces
 * are emptied and marked but are not removed, counted or refilled.
 */
#include "puzzle/stage/board/BoardEraseRipple.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Ref.h"
#include "foundation/defines/SoundDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/macaron/MacaronManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// Two stages play an erase sound of their own.
constexpr int32_t kBoardOwnSoundStages[] = {10008001, 20007001};
constexpr int32_t kBoardLoudestChainSound = 6;

// The stage comes before fever, and fever before the depth. The depth is cast straight to a
// preset, so it is held within 1 to 6: a ninth step plays the sixth sound.
Define::SoundDefine::MainPuzzle boardEraseSound(int32_t stageMstId, bool isFever, int32_t chainDepth) {
    using Preset = Define::SoundDefine::MainPuzzle;
    if (std::find(std::begin(kBoardOwnSoundStages), std::end(kBoardOwnSoundStages), stageMstId) !=
        std::end(kBoardOwnSoundStages)) {
        return Preset::SeComaClearSif00;
    }
    if (isFever) {
        return Preset::SeComaClearShowtime;
    }
    return static_cast<Preset>(std::clamp(chainDepth, 1, kBoardLoudestChainSound));
}

}  // namespace

void BoardEraseRipple::ClearChainList(BlockItem& block) {
    const std::shared_ptr<BlockGroup> group = block.Group();
    if (!group) {
        return;
    }
    // Taken before the ripple shrinks the group. This number travels with every step, so effects
    // and waits stay the same from the first piece to the last.
    const auto size = static_cast<int32_t>(group->Blocks.size());
    bool skip = false;
    if (!AppData::AfterDelete() && size >= PuzzleOptions::Current().EnableBombCreateNum()) {
        const Engine::Vec3 at = block.LocalPosition();
        board_.CreateBomb(Engine::Vec2{at.x, at.y}, size, false);
        // The bomb takes this piece's place, so the piece owes no refill. If the threshold were 7,
        // a group of 7 would leave one bomb and owe 6 refills.
        skip = true;
    }
    group->State = BlockGroup::EState::Deleting;
    deleteAndCreateBlockRecursivryWithWait(block, 0, size, false, skip, false);
}

void BoardEraseRipple::deleteAndCreateBlockRecursivryWithWait(BlockItem& block, int32_t chainDepth,
                                                              int32_t blockNeighborsCount, bool isBombExp,
                                                              bool isSkipCreate, bool isLastBonus) {
    const std::shared_ptr<BlockGroup> group = block.Group();
    // Frozen, this ends the ripple once it is as deep as the group was large at the start.
    if (!group || (AppData::AfterDelete() && chainDepth >= blockNeighborsCount)) {
        return;
    }
    // Taken out first, so that the emptiness check below tells whether pieces are left to spread
    // to.
    group->Blocks.erase(std::remove(group->Blocks.begin(), group->Blocks.end(), &block), group->Blocks.end());
    ++chainDepth;
    const Engine::Vec3 at = block.Position();
    if (!AppData::AfterDelete() && blockNeighborsCount >= BlockDefine::EnableCoinEfxCount) {
        Extensions::ActionExtension::SafeCall(board_.CoinEfxFunc, at);
    }
    Extensions::ActionExtension::SafeCall(board_.DeleteEfxFunc, board_.GetDelEffect(blockNeighborsCount), at,
                                          false);
    // Must come before the piece is retired, because scheduling needs its group and the links in
    // it.
    if (!group->Blocks.empty()) {
        scheduleNeighbours(block, chainDepth, blockNeighborsCount, isBombExp, isLastBonus);
    }
    if (AppData::AfterDelete()) {
        block.SetBlockState(BlockItem::State::Empty);
        block.SetAfterDelete(true);
        return;
    }
    retireErased(block, chainDepth, blockNeighborsCount, isSkipCreate, isLastBonus);
}

// Fever decides first, then a group large enough for a bomb, and only then whether a bomb set off
// the erase.
float BoardEraseRipple::rippleWait(int32_t blockNeighborsCount, bool isBombExp) const {
    const PuzzleOptions& options = PuzzleOptions::Current();
    if (board_.IsFever()) {
        return options.IntervalDeleteBlockOnFever();
    }
    if (blockNeighborsCount >= options.EnableBombCreateNum()) {
        return options.IntervalDeleteBlockMakeBomb();
    }
    return isBombExp ? options.IntervalDeleteBlockExpBomb() : options.IntervalDeleteBlock();
}

// The far end of each unfollowed link is erased a wait later.
void BoardEraseRipple::scheduleNeighbours(BlockItem& block, int32_t chainDepth, int32_t blockNeighborsCount,
                                          bool isBombExp, bool isLastBonus) {
    const std::shared_ptr<BlockGroup> group = block.Group();
    const float wait = rippleWait(blockNeighborsCount, isBombExp);
    for (const std::shared_ptr<BlockLine>& line : group->Lines) {
        if (line->IsDelete || !line->Touches(&block)) {
            continue;
        }
        // Marked so that the piece at the far end does not follow the link back. In a ring of A, B
        // and C, A schedules both others and B still follows its link to C; that second step for C
        // is dropped when it finds C gone from the group.
        line->IsDelete = true;
        if (rippleRunning()) {
            ripple_->Schedule({Engine::Ref<BlockItem>(line->Other(&block)), group, chainDepth,
                               blockNeighborsCount, isBombExp, isLastBonus},
                              wait);
        }
    }
}

// The steps wait as long as the routine that runs them: a board whose object went inactive drops them.
bool BoardEraseRipple::rippleRunning() {
    // Steps left over from a stopped routine are cleared before a new one starts, or they would
    // run in a later erase. The start may fail, so the state is asked again below.
    if (!rippleRun_.IsRunning()) {
        ripple_->Clear();
        rippleRun_ = board_.StartRoutine(ripple_);
    }
    return rippleRun_.IsRunning();
}

// The step is dropped when the piece has since left the group it was scheduled in: erased already, or
// reused for a new piece by then.
void BoardEraseRipple::runRippleStep(const EraseRipple::Step& step) {
    BlockItem* piece = step.piece.Get();
    if (piece && piece->Group() && piece->Group() == step.group.lock()) {
        // Pieces reached by the ripple each owe a refill; only the piece an erase starts from can
        // be exempt.
        deleteAndCreateBlockRecursivryWithWait(*piece, step.chainDepth, step.blockNeighborsCount, step.isBombExp,
                                               false, step.isLastBonus);
    }
}

void BoardEraseRipple::retireErased(BlockItem& block, int32_t chainDepth, int32_t blockNeighborsCount,
                                    bool isSkipCreate, bool isLastBonus) {
    // This copy keeps the group alive through RemoveItem, whatever the board's own list does with
    // it.
    const std::shared_ptr<BlockGroup> group = block.Group();
    if (!isLastBonus) {
        const bool leaders = !board_.Members().empty() && block.MemberID() == board_.Leader();
        Extensions::ActionExtension::SafeCall(board_.LightSphereEfxFunc, leaders, block.Position(),
                                              blockNeighborsCount);
    }
    board_.CountErased(block.MemberID());
    const int64_t groupId = group->GroupId();
    toggleModeDeletingBlocks(groupId, true);
    const bool emptied = board_.BlockGroups().RemoveItem(&block);
    board_.removeFromBoard(block);
    block.Damage(false);
    StageServices::PlayPreset(boardEraseSound(board_.StageMstId, board_.IsFever(), chainDepth));
    // The counter belongs to the board, not the group: the first group to empty also pays for
    // pieces erased so far from other groups.
    if (!isSkipCreate) {
        ++board_.createBlocksCount;
    }
    if (emptied) {
        toggleModeDeletingBlocks(groupId, false);
        payOwedRefills(chainDepth);
    }
}

void BoardEraseRipple::payOwedRefills(int32_t chainDepth) {
    // The count goes down on continue too, so a refill that is not allowed now is dropped and not
    // kept for later. The macaron question is asked anew for each refill, so one payment can mix
    // macarons and normal pieces.
    for (; board_.createBlocksCount > 0; --board_.createBlocksCount) {
        if (!board_.IsBlockAddEnable || !AppData::EnableAddBlock()) {
            continue;
        }
        MacaronManager* macarons = MacaronManager::Instance();
        if (macarons && macarons->EnableCreateMacaron()) {
            board_.CreateMacaron(board_.GetCreatePosition());
        } else {
            board_.createNormalBlockOrBomb(chainDepth);
        }
    }
}

// The id is added once per erased piece, so a group of five holds five entries by its last piece;
// removing takes them all out at once.
void BoardEraseRipple::toggleModeDeletingBlocks(int64_t idGroup, bool b) {
    if (b) {
        deletingGroupList_.push_back(idGroup);
    } else {
        deletingGroupList_.erase(std::remove(deletingGroupList_.begin(), deletingGroupList_.end(), idGroup),
                                 deletingGroupList_.end());
    }
}

}  // namespace Brevant::Scenes::Puzzle
