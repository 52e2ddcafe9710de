#pragma once

#include <cstdint>
#include <string>

#include "storage/master/ItemMasters.h"

namespace PreGameTests {

constexpr std::int32_t BoostCategory = 3;

// An item master row of a boost item with its prices; its comment names its id.
inline Brevant::Data::TypeMap::MasterData::ItemMst BoostRow(std::int32_t id, std::int32_t gold,
                                                            std::int32_t jewel,
                                                            std::int32_t category = BoostCategory) {
    Brevant::Data::TypeMap::MasterData::ItemMst row;
    row.itemMstId = id;
    row.itemCategory = category;
    row.itemName = "boost " + std::to_string(id);
    row.itemComment = "about " + std::to_string(id);
    row.gold = gold;
    row.jewel = jewel;
    return row;
}

}  // namespace PreGameTests
