#pragma once

namespace Brevant::Scenes::Puzzle {

class BlockItem;

// One link of a group between two of its pieces, backed by one rope joint; the presentation draws the
// visible ones.
class BlockLine {
public:
    BlockLine(BlockItem* a, BlockItem* b) : ElementA(a), ElementB(b) {}

    bool Touches(const BlockItem* piece) const { return ElementA == piece || ElementB == piece; }
    // The end that is not `piece`.
    BlockItem* Other(const BlockItem* piece) const { return ElementA == piece ? ElementB : ElementA; }

    bool IsVisible = true;
    // Removed, or being consumed by an erase ripple.
    bool IsDelete = false;
    BlockItem* ElementA;
    BlockItem* ElementB;
};

}  // namespace Brevant::Scenes::Puzzle
