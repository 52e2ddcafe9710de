#pragma once

#include <cstdint>

#include "foundation/defines/ItemDefine.h"
#include "storage/master/ItemMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// The item that stands for a ticket category; other categories have no single item.
class ItemMstExtension {
public:
    // 0 for a category other than the level-up and follower-boost tickets, and when no item has it.
    static std::int32_t GetItemMstId(const ItemMstTable& table, Define::ItemDefine::ECategory category) {
        using Category = Define::ItemDefine::ECategory;
        if (category != Category::TicketLevelUp && category != Category::FollowerBoostTicket) {
            return 0;
        }
        const auto item = table.GetSingleData([category](const ItemMst& row) {
            return row.itemCategory == static_cast<std::int32_t>(category);
        });
        return item ? item->itemMstId : 0;
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
