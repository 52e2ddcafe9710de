#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "scenes/pregame/shared/PuzzleItem.h"
#include "scenes/pregame/shared/PuzzleItemList.h"

namespace Brevant::App::PreGame {

// The boost items offered on the pre-game, which of them the player switched on and what they cost;
// the start of a play reads the selection with each item's chosen payment. Prices and tickets are read
// live from the player's model, so a change shows at the next reading.
class SelectablePuzzleItems {
public:
    static constexpr std::int32_t UIItemCount = 5;

    // Offers the first items of the item master's boost category, in the table's order; all unselected.
    SelectablePuzzleItems();
    // Offers the first of these rows, in their order.
    explicit SelectablePuzzleItems(const std::vector<Data::TypeMap::MasterData::ItemMst>& boostRows);

    const std::vector<std::shared_ptr<PuzzleItem>>& HasItems() const { return hasItems; }
    // False for an id that is not offered.
    bool Item(std::int32_t itemMstId) const;
    void SwitchUseItem(const PuzzleItem& item);
    void SetUseItemFlag(const PuzzleItem& item, bool used);
    bool IsSelectedItems() const;
    // The selected items in the order offered.
    PuzzleItemList GetSelection() const;

    std::int32_t CalculatePriceGold() const;
    std::int32_t CalculatePriceJewel() const;
    // The totals as they would be with the item toggled.
    std::int32_t SimulatePriceGold(const PuzzleItem& item) const;
    std::int32_t SimulatePriceJewel(const PuzzleItem& item) const;
    // The selected items a held ticket pays for, in the order offered.
    std::vector<std::int32_t> GetTicketIds() const;

    void UpdateUseUsableItem();
    // The tutorial's play gets every item but the last one for free.
    void UpdateToFreeForTutorial();

private:
    // Null for an id that is not offered.
    bool* flagOf(std::int32_t itemMstId);
    bool isSelected(const PuzzleItem& item) const { return Item(item.Id()); }

    std::vector<std::shared_ptr<PuzzleItem>> hasItems;
    // In the order offered, one entry per offered item.
    std::vector<std::pair<std::int32_t, bool>> selection;
};

}  // namespace Brevant::App::PreGame
