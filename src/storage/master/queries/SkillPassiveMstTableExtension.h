/*
 * Finds a member's support skill row at a level and the highest level such skills reach, which has
 * its own slot and config key, apart from the center skills.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "storage/master/BrevantConfigMst.h"
#include "storage/master/MemberMasters.h"
#include "storage/master/queries/MasterLevelSlots.h"
#include "storage/master/queries/SkillRowAtLevel.h"

namespace Brevant::Data::TypeMap::MasterData {

// Members' support skills by level.
class SkillPassiveMstTableExtension {
public:
    static std::int32_t GetMaxLevel(const BrevantConfigMstTable& config) {
        return MasterLevelSlots::FromConfig(MasterLevelSlots::Current().passiveSkillLevel, config,
                                            "maxValue_PassiveSkill");
    }
    // An unknown level yields the member's first row with a warning, so the returned level can
    // differ from the requested one; a member without rows yields an empty pointer.
    static std::shared_ptr<SkillPassiveMst> GetSkillPassiveMst(const SkillPassiveMstTable& table,
                                                               std::int32_t memberMstId, std::int32_t level) {
        return SkillRowAtLevel::Find(
            table, [memberMstId](const SkillPassiveMst& row) { return row.memberMstId == memberMstId; },
            [level](const SkillPassiveMst& row) { return row.level == level; },
            "SkillPassiveMstTableExtension");
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
