/*
 * Carries the gold and the item stock in one answer.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/records/Record.h"

namespace Brevant::Data::TypeMap::Basic::Item {

// A plain record without a primary key, unlike UserItemRecord, which has the same three fields and
// is keyed by itemId.
struct UserItem {
    std::int32_t itemId = 0;
    std::int32_t itemCategory = 0;
    std::int32_t itemNum = 0;

    SOLVANE_RECORD(UserItem, itemId, itemCategory, itemNum)
};

// The item stock on its own.
struct GetBasicDataItem {
    std::int32_t gold = 0;
    std::vector<UserItem> userItem;

    SOLVANE_RECORD(GetBasicDataItem, gold, userItem)
};

}  // namespace Brevant::Data::TypeMap::Basic::Item
