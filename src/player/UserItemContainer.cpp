/*
 * Keeps the player's item counts in the rows held by the base table, changing them in place as
 * server records, presents and spending come in. Server records pass through Register into merge,
 * and received presents through a category filter into AddItem; both end in the same held rows.
 * Spending lowers a count but leaves the row, so an emptied item still has a row with count 0. The
 * query methods here return copies, so changing a returned record does not change the stock.
 */
#include "player/UserItemContainer.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "foundation/extensions/ActionExtension.h"
#include "storage/master/ItemMasterTables.h"

namespace Brevant::App::ClientData {
namespace {

using Data::TypeMap::MasterData::ItemMasterTables;

constexpr std::int32_t largestItemCount = std::numeric_limits<std::int32_t>::max();

// Categories not listed, including numbers the enum does not name, count as stocked, so a new kind
// of item is kept without a change here.
bool isStockedPresent(std::int32_t category) {
    using C = Define::ItemDefine::ECategory;
    switch (static_cast<C>(category)) {
        case C::None:
        case C::Coin:
        case C::Heart:
        case C::Jewel:
        case C::RewardCard:
        case C::GachaCard:
        case C::Member:
        case C::MemberSkill:
            return false;
        default:
            return true;
    }
}

}  // namespace

std::vector<UserItemContainer::Record> UserItemContainer::Item() const {
    return TableCache().value_or(Rows{});
}

bool UserItemContainer::Register(Rows rows, Callback onSuccess, ErrorCallback /*onError*/) {
    Rows& held = heldRows();
    if (rows.empty()) {
        for (Record& row : held) {
            row.itemNum = 0;
        }
    }
    const auto& items = ItemMasterTables::Current().items;
    // An item listed twice ends with its later record, as the merges run in order.
    for (Record& row : rows) {
        if (items.IsDataExist(row.itemId)) {
            merge(std::move(row));
        }
    }
    Extensions::ActionExtension::SafeCall(onSuccess);
    return true;
}

void UserItemContainer::Expand(std::function<void(bool)> /*onInitialized*/) {}

// Replaces the whole record, so the count is set and not added to: 5 held and 3 received leave 3.
void UserItemContainer::merge(Record record) {
    Rows& held = heldRows();
    auto found = std::find_if(held.begin(), held.end(), [&](const Record& h) { return sameKey(h, record); });
    if (found != held.end()) {
        *found = std::move(record);
    } else {
        held.push_back(std::move(record));
    }
}

void UserItemContainer::ReceivedPresent(
    const std::vector<Data::Record::Present::PresentReceiveDataRecord>& presents) {
    for (const auto& present : presents) {
        if (isStockedPresent(present.itemCategory)) {
            AddItem(present.itemId, present.itemNum);
        }
    }
}

void UserItemContainer::AddItem(std::int32_t itemMstId, std::uint64_t itemNum) {
    Record* row = GetSingleByPrimaryKey(itemMstId);
    if (row == nullptr) {
        Record added;
        added.itemId = itemMstId;
        added.itemCategory = categoryOf(itemMstId);
        heldRows().push_back(added);
        // The pointer is taken only after the append, which may move the rows in memory.
        row = &heldRows().back();
    }
    // Clamps before narrowing to 32 bits: with 2147483640 held and 10 received, room is 7 and the
    // count ends at 2147483647. A negative held count is treated as 0.
    const std::uint64_t room = static_cast<std::uint64_t>(largestItemCount - std::max(row->itemNum, 0));
    row->itemNum = std::max(row->itemNum, 0) + static_cast<std::int32_t>(std::min(itemNum, room));
}

std::int32_t UserItemContainer::categoryOf(std::int32_t itemMstId) {
    const auto item = ItemMasterTables::Current().items.GetSingleData(itemMstId);
    return item ? item->itemCategory : static_cast<std::int32_t>(Category::None);
}

void UserItemContainer::SubItem(const std::vector<std::int32_t>& itemMstIds) {
    for (std::int32_t id : itemMstIds) {
        if (Record* row = GetSingleByPrimaryKey(id); row != nullptr && row->itemNum > 0) {
            --row->itemNum;
        }
    }
}

std::optional<UserItemContainer::Record> UserItemContainer::GetByItemId(std::int32_t itemMstId) const {
    const Record* row = GetSingleByPrimaryKey(itemMstId);
    return row ? std::optional(*row) : std::nullopt;
}

std::int32_t UserItemContainer::SubtractItemCount(std::int32_t itemMstId, std::int32_t count) {
    Record* row = GetSingleByPrimaryKey(itemMstId);
    if (row == nullptr || row->itemNum < count) {
        return 0;
    }
    row->itemNum -= count;
    // A result of 0 can also mean the row was spent to nothing, as with 5 held and 5 asked.
    return row->itemNum;
}

std::int32_t UserItemContainer::countOf(Category category) const {
    // Summed in 64 bits, since two rows of 2000000000 would overflow a 32-bit sum; the result is
    // then capped.
    std::int64_t sum = 0;
    for (const Record& row : findByCategory(static_cast<std::int32_t>(category))) {
        sum += row.itemNum;
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, largestItemCount));
}

void UserItemContainer::takeTickets(Category category, std::int32_t count) {
    // A negative count would otherwise raise the row's stock.
    if (count <= 0) {
        return;
    }
    Rows& held = heldRows();
    // One row must cover the whole count: with rows of 0, 2 and 5 and a count of 3, the third
    // drops to 2, while rows of 2 and 2 pay nothing.
    auto payer = std::find_if(held.begin(), held.end(), [&](const Record& row) {
        return row.itemCategory == static_cast<std::int32_t>(category) && row.itemNum >= count;
    });
    if (payer != held.end()) {
        payer->itemNum -= count;
    }
}

std::vector<UserItemContainer::Record> UserItemContainer::findByCategory(std::int32_t category) const {
    std::vector<Record> found;
    if (TableCache()) {
        std::copy_if(TableCache()->begin(), TableCache()->end(), std::back_inserter(found),
                     [&](const Record& row) { return row.itemCategory == category; });
    }
    return found;
}

std::vector<UserItemContainer::Record> UserItemContainer::findByCategory(std::int32_t itemId,
                                                                         std::int32_t category) const {
    std::vector<Record> found = findByCategory(category);
    std::erase_if(found, [&](const Record& row) { return row.itemId != itemId; });
    return found;
}

}  // namespace Brevant::App::ClientData
