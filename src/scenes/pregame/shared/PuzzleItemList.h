#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scenes/pregame/shared/PuzzleItem.h"

namespace Brevant::App::PreGame {

// The boost items chosen for a play, handed on to the puzzle, with lookups by kind, id and name.
class PuzzleItemList : public std::vector<std::shared_ptr<PuzzleItem>> {
public:
    using std::vector<std::shared_ptr<PuzzleItem>>::vector;

    bool Contains(PuzzleItem::EPuzzleItem type) const { return GetPuzzItem(type) != nullptr; }
    // The first item of that kind; none when there is none.
    std::shared_ptr<PuzzleItem> GetPuzzItem(PuzzleItem::EPuzzleItem type) const;
    bool Contains(std::int32_t id) const;
    // By the item's exact name.
    bool Contains(const std::string& name) const;
};

}  // namespace Brevant::App::PreGame
