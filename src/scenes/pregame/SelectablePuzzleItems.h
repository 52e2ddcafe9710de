#pragma once

#include <memory>

#include "scenes/pregame/PuzzleItem.h"
#include "scenes/pregame/PuzzleItemList.h"

namespace Brevant::App::PreGame {

// The boost items the player has chosen on the pre-game, in the order chosen; the start of a play reads
// the selection with each item's chosen payment. The screen's choosing itself joins it with the
// pre-game.
class SelectablePuzzleItems {
public:
    void Select(std::shared_ptr<PuzzleItem> item) { selection.push_back(std::move(item)); }
    const PuzzleItemList& GetSelection() const { return selection; }

private:
    PuzzleItemList selection;
};

}  // namespace Brevant::App::PreGame
