/*
 * Keeps up to five boost items with an on/off flag for each and works out from the flags what the
 * selection costs. The constructor fills two lists side by side: the items, and pairs of item id
 * and flag. The totals and the ticket ids go through GetSelection, which joins the two lists by
 * id, so a toggle shows in the next result. Reading the flag of an unknown id gives false; writing
 * it logs a warning and changes nothing.
 */
#include "scenes/pregame/SelectablePuzzleItems.h"

#include <algorithm>
#include <string>

#include "foundation/defines/ItemDefine.h"
#include "foundation/log/Debug.h"
#include "storage/master/ItemMasterTables.h"

namespace Brevant::App::PreGame {
namespace {

using ConsumeType = PuzzleItem::ConsumeType;

std::vector<Data::TypeMap::MasterData::ItemMst> boostRowsOfMaster() {
    using Data::TypeMap::MasterData::ItemMst;
    std::vector<ItemMst> boosts;
    for (const ItemMst* row :
         Data::TypeMap::MasterData::ItemMasterTables::Current().items.GetData([](const ItemMst& row) {
             return row.itemCategory == static_cast<std::int32_t>(Define::ItemDefine::ECategory::Puzzle);
         })) {
        boosts.push_back(*row);
    }
    return boosts;
}

}  // namespace

SelectablePuzzleItems::SelectablePuzzleItems() : SelectablePuzzleItems(boostRowsOfMaster()) {}

SelectablePuzzleItems::SelectablePuzzleItems(
    const std::vector<Data::TypeMap::MasterData::ItemMst>& boostRows) {
    for (const auto& row : boostRows) {
        // A sixth row and those after it are dropped before either list grows, which keeps both
        // lists the same length.
        if (static_cast<std::int32_t>(hasItems.size()) == UIItemCount) {
            break;
        }
        hasItems.push_back(std::make_shared<PuzzleItem>(row));
        selection.emplace_back(row.itemMstId, false);
    }
}

bool SelectablePuzzleItems::Item(std::int32_t itemMstId) const {
    const auto found = std::find_if(selection.begin(), selection.end(),
                                    [itemMstId](const auto& entry) { return entry.first == itemMstId; });
    return found != selection.end() && found->second;
}

// The pointer leads into the selection vector and stays good because only the constructor grows
// that vector. If two rows shared an id, the first entry would answer for both.
bool* SelectablePuzzleItems::flagOf(std::int32_t itemMstId) {
    const auto found = std::find_if(selection.begin(), selection.end(),
                                    [itemMstId](const auto& entry) { return entry.first == itemMstId; });
    if (found == selection.end()) {
        Debug::LogWarning("Not found key=> " + std::to_string(itemMstId));
        return nullptr;
    }
    return &found->second;
}

void SelectablePuzzleItems::SwitchUseItem(const PuzzleItem& item) {
    if (bool* flag = flagOf(item.Id())) {
        *flag = !*flag;
    }
}

void SelectablePuzzleItems::SetUseItemFlag(const PuzzleItem& item, bool used) {
    if (bool* flag = flagOf(item.Id())) {
        *flag = used;
    }
}

bool SelectablePuzzleItems::IsSelectedItems() const {
    return std::any_of(selection.begin(), selection.end(), [](const auto& entry) { return entry.second; });
}

PuzzleItemList SelectablePuzzleItems::GetSelection() const {
    PuzzleItemList selected;
    std::copy_if(hasItems.begin(), hasItems.end(), std::back_inserter(selected),
                 [this](const auto& item) { return isSelected(*item); });
    return selected;
}

std::int32_t SelectablePuzzleItems::CalculatePriceGold() const {
    std::int32_t total = 0;
    for (const auto& item : GetSelection()) {
        // An item on a ticket adds no gold, and one set to jewels is counted by
        // CalculatePriceJewel instead. Items at 100 and 200 gold plus one on a ticket give 300.
        if (item->ConsumeTypePreferentially() != ConsumeType::Ticket &&
            item->SelectTypePreferentially() != ConsumeType::Jewel) {
            total += item->PriceGold();
        }
    }
    return total;
}

std::int32_t SelectablePuzzleItems::CalculatePriceJewel() const {
    std::int32_t total = 0;
    for (const auto& item : GetSelection()) {
        if (item->SelectTypePreferentially() == ConsumeType::Jewel) {
            total += item->PriceJewel();
        }
    }
    return total;
}

std::int32_t SelectablePuzzleItems::SimulatePriceGold(const PuzzleItem& item) const {
    if (item.ConsumeTypePreferentially() == ConsumeType::Ticket) {
        return CalculatePriceGold();
    }
    // The present flag gives the sign: with a total of 300, switching off a counted item of 100
    // gives 200, and switching on another of 50 gives 350.
    return CalculatePriceGold() + (isSelected(item) ? -item.PriceGold() : item.PriceGold());
}

std::int32_t SelectablePuzzleItems::SimulatePriceJewel(const PuzzleItem& item) const {
    return CalculatePriceJewel() + (isSelected(item) ? -item.PriceJewel() : item.PriceJewel());
}

std::vector<std::int32_t> SelectablePuzzleItems::GetTicketIds() const {
    std::vector<std::int32_t> ids;
    for (const auto& item : GetSelection()) {
        if (item->ConsumeTypePreferentially() == ConsumeType::Ticket) {
            ids.push_back(item->Id());
        }
    }
    return ids;
}

void SelectablePuzzleItems::UpdateUseUsableItem() {
    for (const auto& item : hasItems) {
        item->UpdateTicketData();
    }
}

void SelectablePuzzleItems::UpdateToFreeForTutorial() {
    // The test is i + 1 < size because size - 1 is unsigned and would wrap on an empty list. Five
    // entries set indexes 0 to 3; the last flag keeps its value.
    for (std::size_t i = 0; i + 1 < selection.size(); ++i) {
        selection[i].second = true;
    }
}

}  // namespace Brevant::App::PreGame
