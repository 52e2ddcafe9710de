#pragma once

#include <cstdint>
#include <memory>

#include "storage/master/BrevantConfigMst.h"
#include "storage/master/MemberMasters.h"
#include "storage/master/queries/MasterLevelSlots.h"

namespace Brevant::Data::TypeMap::MasterData {

// Member levels: the highest level, the next level's row and the cap a member's level stands below.
class MemberExperienceMstTableExtension {
public:
    static std::int32_t GetMaxLevel(const BrevantConfigMstTable& config) {
        return MasterLevelSlots::FromConfig(MasterLevelSlots::Current().memberLevel, config,
                                            "maxValue_MemberLevel");
    }
    // None at the top level.
    static std::shared_ptr<MemberExperienceMst> GetNextRank(const MemberExperienceMstTable& table,
                                                            std::int32_t level) {
        return table.GetSingleData(level + 1);
    }
    // The first cap (a level that costs gold) at or above the level; the highest level above every cap.
    static std::int32_t GetLimitLevel(const MemberExperienceMstTable& table,
                                      const BrevantConfigMstTable& config, std::int32_t level) {
        const auto cap = table.GetSingleData(
            [level](const MemberExperienceMst& row) { return row.gold >= 1 && row.level >= level; });
        return cap ? cap->level : GetMaxLevel(config);
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
