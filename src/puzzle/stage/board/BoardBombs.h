#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "puzzle/skills/DeleteBlockModule.h"
#include "puzzle/skills/EditBlockModule.h"

namespace Brevant::Scenes::Puzzle {

class BlockItem;
class BlockManagerWithTap;

// The bombs on the board going off: a bomb's blast with the macarons it hits, the bombs the large
// groups in it leave and the refills after it, and the induced explosion at a tapped piece, which
// takes the pieces around each piece of its group through the pick-up module's range pick.
class BoardBombs {
public:
    explicit BoardBombs(BlockManagerWithTap& board) : board_(board) {}

    // The erase and edit modules the induced explosion works through, bound to the board.
    void SetUp();

    // The bomb goes off: every piece in its radius and the whole groups of those pieces are erased.
    void ExplosionBomb(BlockItem& blockBomb, bool isLastBonus, float lastBonusDetonation);
    // The pieces strictly inside the radius around the center, in board order; never bombs, pieces in
    // an erase or pieces that link across members.
    std::vector<BlockItem*> GetAroundBlockList(const BlockItem& center, float radias) const;
    // An induced explosion at the tapped piece.
    void causingExplosion(BlockItem& block);
    // Every bomb on the board, highest first.
    std::vector<BlockItem*> GetBombArray() const;
    // The refills after an explosion: one more when a macaron went.
    static int32_t getCreateNum(bool isMacaronDestroy) { return isMacaronDestroy ? 2 : 1; }

private:
    static float detonationRadius(const BlockItem& bomb);
    void retireExplodedBomb(BlockItem& bomb);
    std::vector<BlockItem*> bombSpots(const std::vector<BlockItem*>& blast, const BlockItem& bomb) const;
    bool hitBlast(const std::vector<BlockItem*>& blast);
    int32_t makeSpotBombs(const std::vector<BlockItem*>& spots);
    void refillAfterBlast(bool isMacaronDestroy);
    std::vector<BlockItem*> causingTargets(BlockItem& block) const;

    BlockManagerWithTap& board_;
    std::unique_ptr<DeleteBlockModule> deleteModule_;
    std::unique_ptr<EditBlockModule> editModule_;
};

}  // namespace Brevant::Scenes::Puzzle
