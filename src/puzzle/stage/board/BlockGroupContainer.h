#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "puzzle/stage/board/BlockGroup.h"

namespace Brevant::Scenes::Puzzle {

class BlockItem;

// Every group of the board, in the order the board checks them for merging: two groups merge when a
// piece of one is within link range of a piece of the other and the two kinds may link.
class BlockGroupContainer {
public:
    int32_t Count() const { return static_cast<int32_t>(groups_.size()); }
    const std::shared_ptr<BlockGroup>& Item(int32_t index) const {
        return groups_.at(static_cast<size_t>(index));
    }

    // A group of its own for a normal piece; false for a bomb or a macaron.
    bool AddNewGroup(BlockItem* piece);
    // Takes the piece out of its group; true when that emptied the group, which then leaves.
    bool RemoveItem(BlockItem* piece);
    // Gives a normal piece a group of its own; false for a bomb or a macaron.
    bool Disconnect(BlockItem* piece);
    // Merges into other groups each piece of the group that reaches one; whether any merged.
    bool Connection(const std::shared_ptr<BlockGroup>& group);
    // The gathering skill's merge: each listed piece's group into the group of the nearest piece it may
    // link with, at any distance. Takes the pieces out of the list.
    void NearestConnection(std::vector<BlockItem*>& items);
    // Splits the minority member off a mixed group, each of its pieces into a group of its own.
    void Reconnection(int32_t groupId);
    // The largest group's size; 0 without groups.
    int32_t GetMaxChain() const;
    void Clear() { groups_.clear(); }

private:
    bool mergePiece(BlockItem& piece);
    void remove(const BlockGroup& group);

    std::vector<std::shared_ptr<BlockGroup>> groups_;
};

}  // namespace Brevant::Scenes::Puzzle
