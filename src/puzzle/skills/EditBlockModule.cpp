/*
 * Applies what a skill decided to the board: bombs and refills after an erase, conversions, pieces
 * replaced by bombs, and pieces regrouped alone. The public methods do no board work when `target`
 * is null, so the private helpers use it unchecked. Conversion and regrouping look each listed
 * piece up again by id and change the board's own copy, while the bomb methods work on the given
 * pieces directly. A listed pointer must therefore be readable in either case.
 */
#include "puzzle/skills/EditBlockModule.h"

#include <algorithm>

#include "foundation/random/XORShiftRandom.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/macaron/MacaronManager.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Scenes::Puzzle {

namespace {

using BombType = BlockItem::E_BombType;

Engine::Vec2 planar(Engine::Vec3 at) {
    return {at.x, at.y};
}

// A kind from eNormal to eScore.
BombType drawnBombKind() {
    // The upper bound is exclusive, so the draw gives 1 to 4.
    return static_cast<BombType>(XORShiftRandom::GetRandom(1, 5));
}

void playChangeSound() {
    StageServices::PlayPreset(Define::SoundDefine::MainPuzzle::SeComaChange);
}

}  // namespace

void EditBlockModule::AddToBlock(int32_t deletedNum, Engine::Vec3 toBombPos, bool isBombCreate,
                                 BombType makeBombType, BombType forceBombType,
                                 const std::vector<Engine::Vec3>& forceBombPosList) const {
    if (!target) {
        return;
    }
    // Counts the pieces still to be replaced, since each bomb made here stands in for one refill.
    // With deletedNum 7, an own bomb and two forced ones, it ends at 4 and four refills follow. If
    // the bombs outnumber the erased pieces it goes negative and refill does nothing.
    int32_t owed = deletedNum;
    if (isBombCreate && deletedNum >= PuzzleOptions::Current().EnableBombCreateNum()) {
        // eNon hands CreateBomb the erase size instead of a kind. eMax matches neither branch, so
        // no own bomb is made and nothing is taken off.
        if (makeBombType == BombType::eNon) {
            target->CreateBomb(planar(toBombPos), deletedNum, false);
            --owed;
        } else if (makeBombType < BombType::eMax) {
            target->CreateBomb(planar(toBombPos), makeBombType, false);
            --owed;
        }
    }
    if (forceBombType != BombType::eMax) {
        // Starts at 1 because the first entry is the erase's own spot; an empty or single-entry
        // list makes no forced bomb.
        for (size_t i = 1; i < forceBombPosList.size(); ++i) {
            const BombType kind = forceBombType == BombType::eNon ? drawnBombKind() : forceBombType;
            target->CreateBomb(planar(forceBombPosList[i]), kind, false);
            --owed;
        }
    }
    refill(owed);
}

void EditBlockModule::refill(int32_t count) const {
    for (int32_t i = 0; i < count; ++i) {
        // Asked afresh for each piece, so one refill can mix macarons with blocks. The count
        // passed on below is the whole refill, not what is left of it.
        if (MacaronManager::EnableCreateMacaron()) {
            target->CreateMacaron(target->GetCreatePosition());
        } else {
            target->createNormalBlockOrBomb(count);
        }
    }
}

BlockItem* EditBlockModule::onBoard(const BlockItem& item) const {
    const std::vector<BlockItem*>& blocks = target->Blocks();
    const auto found = std::find_if(blocks.begin(), blocks.end(),
                                    [&item](const BlockItem* piece) { return piece->ID() == item.ID(); });
    return found == blocks.end() ? nullptr : *found;
}

void EditBlockModule::ChangeBlockType(const std::vector<BlockItem*>& items, int32_t toMember,
                                      bool isHighScoreType, bool hasCausingAttr, bool isBombCausing,
                                      bool isCompatible, int32_t skillValue,
                                      const std::shared_ptr<Engine::Sprite>& extraSprite,
                                      const std::shared_ptr<Engine::Sprite>& extraOutlineSprite) const {
    playChangeSound();
    if (!target) {
        return;
    }
    // Holds each group id once, so pieces in groups 4, 4 and 7 give {4, 7}. Regrouping waits until
    // every piece has its new member.
    std::vector<int32_t> groupIds;
    for (const BlockItem* item : items) {
        BlockItem* piece = onBoard(*item);
        if (!piece) {
            continue;
        }
        piece->ChangeType(toMember, isHighScoreType, skillValue, isCompatible);
        piece->SetHasCausingExpAttr(hasCausingAttr);
        piece->SetIsBombCausing(isBombCausing);
        piece->SetHighScoreEfx(isHighScoreType);
        piece->SetInducedEfx(hasCausingAttr);
        piece->SetDiffConnectedEfx(false);
        if (extraSprite && isCompatible) {
            piece->SetSpliteImage(extraSprite, extraOutlineSprite);
        }
        if (piece->Group() &&
            std::find(groupIds.begin(), groupIds.end(), piece->Group()->GroupId()) == groupIds.end()) {
            groupIds.push_back(piece->Group()->GroupId());
        }
    }
    target->Regrouping(groupIds);
}

void EditBlockModule::retireAsBomb(BlockItem& item) const {
    item.Damage(false);
    target->removeFromBoard(item);
}

void EditBlockModule::ChangeBlockToBomb(BlockItem& item, BombType bombType, bool isBig) const {
    if (item.IsBomb() || !target) {
        return;
    }
    target->CreateBomb(planar(item.LocalPosition()), bombType, isBig);
    playChangeSound();
    retireAsBomb(item);
}

void EditBlockModule::ChangeBlockToBomb(const std::vector<BlockItem*>& items, int32_t num, BombType bombType,
                                        bool isBig) const {
    if (num <= 0 || !target) {
        return;
    }
    // Bounds the draws below: with num 5 and four pieces of which one is a bomb, the loop ends at
    // three. Without it the loop would redraw forever once the usable pieces ran out. An empty
    // list gives 0, so no index is drawn for it.
    const auto choosable = static_cast<size_t>(
        std::count_if(items.begin(), items.end(), [](const BlockItem* piece) { return !piece->IsBomb(); }));
    std::vector<size_t> chosen;
    while (chosen.size() < static_cast<size_t>(num) && chosen.size() < choosable) {
        const auto index =
            static_cast<size_t>(XORShiftRandom::GetRandom(0, static_cast<int32_t>(items.size())));
        if (items[index]->IsBomb() || std::find(chosen.begin(), chosen.end(), index) != chosen.end()) {
            continue;
        }
        target->CreateBomb(planar(items[index]->LocalPosition()), bombType, isBig);
        chosen.push_back(index);
    }
    playChangeSound();
    // Retiring waits until the draws are over, so no listed piece is damaged or removed while bomb
    // states and positions are still being read.
    for (const size_t index : chosen) {
        retireAsBomb(*items[index]);
    }
}

void EditBlockModule::ForceChainGroups(const std::vector<BlockItem*>& items) const {
    if (!target) {
        return;
    }
    for (const BlockItem* item : items) {
        BlockItem* piece = onBoard(*item);
        if (!piece) {
            return;
        }
        // Only the effect goes out here and the high-score attribute stays, whereas the induced
        // attribute below goes together with its effect.
        if (piece->HasHighScoreAttr()) {
            piece->SetHighScoreEfx(false);
        }
        if (piece->HasCausingExpAttr()) {
            piece->SetInducedEfx(false);
            piece->SetHasCausingExpAttr(false);
        }
        target->BlockGroups().RemoveItem(piece);
        target->BlockGroups().AddNewGroup(piece);
        piece->SetAllowDiffTypeConnect(true);
    }
}

}  // namespace Brevant::Scenes::Puzzle
