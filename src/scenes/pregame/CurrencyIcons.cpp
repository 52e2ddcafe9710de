/*
 * Finds the item whose icon stands beside a cost, by taking the first item master row of the coin
 * or jewel category, or the paid item's own id for a ticket. Every answer is optional, so callers
 * must be ready for none.
 */
#include "scenes/pregame/CurrencyIcons.h"

#include "foundation/defines/ItemDefine.h"
#include "storage/master/ItemMasterTables.h"

namespace Brevant::App::PreGame {
namespace {

std::optional<std::int32_t> firstRowOf(Define::ItemDefine::ECategory category) {
    using Data::TypeMap::MasterData::ItemMst;
    const auto row = Data::TypeMap::MasterData::ItemMasterTables::Current().items.GetSingleData(
        [category](const ItemMst& item) { return item.itemCategory == static_cast<std::int32_t>(category); });
    return row ? std::optional(row->itemMstId) : std::nullopt;
}

}  // namespace

std::optional<std::int32_t> CurrencyIcons::Gold() {
    return firstRowOf(Define::ItemDefine::ECategory::Coin);
}

std::optional<std::int32_t> CurrencyIcons::Jewel() {
    return firstRowOf(Define::ItemDefine::ECategory::Jewel);
}

std::optional<std::int32_t> CurrencyIcons::Of(const PuzzleItem& item, PuzzleItem::ConsumeType payment) {
    using ConsumeType = PuzzleItem::ConsumeType;
    switch (payment) {
        case ConsumeType::Gold:
            return Gold();
        case ConsumeType::Jewel:
            return Jewel();
        case ConsumeType::Ticket:
            break;
    }
    // Reached for a ticket, and for a payment value outside the three cases. An item of category 0
    // has no icon.
    return item.Category() != 0 ? std::optional(item.Id()) : std::nullopt;
}

}  // namespace Brevant::App::PreGame
