#pragma once

#include "puzzle/stage/board/BlockItem.h"

namespace Brevant::Scenes::Puzzle {

// What the board's new pieces may carry in a play. The plain attribute adds nothing.
class BlockItemBaseAttr {
public:
    virtual ~BlockItemBaseAttr() = default;
    // Run on every piece the board makes after its first fill; whether the piece took the attribute.
    virtual bool AddAttr(BlockItem::EBlockType /*type*/, BlockItem& /*item*/) { return false; }
    // A piece that carried it was erased.
    virtual void DeleteBlockItem() {}
};

}  // namespace Brevant::Scenes::Puzzle
