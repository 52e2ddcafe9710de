#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/Record.h"

namespace Brevant::Data::Record::Gacha {

struct PointGachaItemInfo {
    std::string itemName;
    std::int32_t itemNum = 0;

    SOLVANE_RECORD(PointGachaItemInfo, itemName, itemNum)
};

// One grade of a point draw, as its rates popup lists it.
struct PointGachaRateInfo {
    std::int32_t needPoint = 0;
    std::string grade;
    std::int32_t rate = 0;
    std::vector<PointGachaItemInfo> itemList;

    SOLVANE_RECORD(PointGachaRateInfo, needPoint, grade, rate, itemList)
};

// A point draw's data: its buttons' prices, names, picture, the player's balance and its grades.
struct PointGachaInfoRecord {
    std::vector<std::int32_t> needPointList;
    std::string pointName;
    std::string pointGachaName;
    std::int32_t imageId = 0;
    std::int32_t pointBalance = 0;
    std::vector<PointGachaRateInfo> rateList;

    SOLVANE_RECORD(PointGachaInfoRecord, needPointList, pointName, pointGachaName, imageId, pointBalance,
                   rateList)
};

}  // namespace Brevant::Data::Record::Gacha
