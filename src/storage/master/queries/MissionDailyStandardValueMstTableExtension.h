#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "storage/master/StageMasters.h"

namespace Brevant::Data::TypeMap::MasterData {

// The older daily missions' targets: the row of the player's star band, and one of its columns by the
// name a mission's action target gives.
class MissionDailyStandardValueMstTableExtension {
public:
    static std::shared_ptr<MissionDailyStandardValueMst> GetByUserStar(
        const MissionDailyStandardValueMstTable& table, std::int32_t stars);
    // 0 without a row and for a name that is no column.
    static std::int64_t GetValue(const MissionDailyStandardValueMst* row, std::string_view column);
};

}  // namespace Brevant::Data::TypeMap::MasterData
