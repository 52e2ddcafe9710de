/*
 * Linear lookups over the chosen items, each returning at the first match in list order; they
 * dereference every entry they visit, so the list must hold no null pointers.
 */
#include "scenes/pregame/shared/PuzzleItemList.h"

#include <algorithm>

namespace Brevant::App::PreGame {

std::shared_ptr<PuzzleItem> PuzzleItemList::GetPuzzItem(PuzzleItem::EPuzzleItem type) const {
    const auto found =
        std::find_if(begin(), end(), [type](const auto& item) { return item->EffectType() == type; });
    return found == end() ? nullptr : *found;
}

bool PuzzleItemList::Contains(std::int32_t id) const {
    return std::any_of(begin(), end(), [id](const auto& item) { return item->Id() == id; });
}

bool PuzzleItemList::Contains(const std::string& name) const {
    return std::any_of(begin(), end(), [&name](const auto& item) { return item->Name() == name; });
}

}  // namespace Brevant::App::PreGame
