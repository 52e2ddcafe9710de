#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "puzzle/stage/board/BlockLine.h"

namespace Brevant::Scenes::Puzzle {

class BlockItem;

// Linked pieces of one member (or, after the gathering skill, of several), erased together by a tap. A
// group only grows by absorbing others, loses pieces one at a time without splitting (the neighbours of
// a leaving piece are linked in a chain), and once it is being erased it stays so.
class BlockGroup : public std::enable_shared_from_this<BlockGroup> {
public:
    enum class EState : int32_t { Normal = 0, Deleting = 1 };
    using OnEmptyEvent = std::function<void(BlockGroup&)>;

    // A group of the one piece, which joins it.
    static std::shared_ptr<BlockGroup> Create(BlockItem* block, OnEmptyEvent onEmptyEvent);
    // Ids are handed out 1, 2, 3 ...; the group that would get the largest 32-bit value gets 0, and the
    // count starts again from there.
    static int32_t nextGroupId();
    static void SetNextGroupId(int32_t lastHandedOut);

    int32_t GroupId() const { return groupId_; }
    EState State = EState::Normal;
    // The chain level the pieces last announced; -1 before any.
    int32_t ChainLevel = -1;
    std::vector<BlockItem*> Blocks;
    std::vector<std::shared_ptr<BlockLine>> Lines;

    bool IsDeleting() const { return State == EState::Deleting; }
    // Large enough that its erase leaves a bomb.
    bool IsBombSize() const;
    void OnEmpty();
    // Every piece turns translucent and is marked for erasing.
    void ChangeStateDeleting();
    // Hides every link of the piece.
    void LineDisable(const BlockItem* block);
    // The member with the fewest pieces, the first to appear on a tie; 0 for a group of one member.
    int32_t GetMinorityMemberMstId() const;

    void BlockAdd(BlockItem* piece);
    // Absorbs `other`, linking `our` piece to its `otherClose` one, and rebuilds every rope of the merged
    // group on the end with fewer links.
    void BlockAddRange(BlockGroup& other, BlockItem* our, BlockItem* otherClose);
    // Whether the group is now empty.
    bool BlockRemove(BlockItem* piece);

private:
    BlockGroup();
    void rebuildRopes();

    int32_t groupId_;
    OnEmptyEvent onEmpty_;
};

}  // namespace Brevant::Scenes::Puzzle
