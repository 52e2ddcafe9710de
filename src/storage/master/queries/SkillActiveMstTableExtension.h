/*
 * Looks up a member's center skill row and, from that row, the experience for its next level. The
 * row lookup may answer with another level than the one asked for, and the experience query goes
 * by the level in the row it is given.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "storage/master/BrevantConfigMst.h"
#include "storage/master/MemberMasters.h"
#include "storage/master/queries/MasterLevelSlots.h"
#include "storage/master/queries/SkillRowAtLevel.h"

namespace Brevant::Data::TypeMap::MasterData {

// Members' center skills by level, and the skill experience the next level needs.
class SkillActiveMstTableExtension {
public:
    static std::int32_t GetMaxLevel(const BrevantConfigMstTable& config) {
        return MasterLevelSlots::FromConfig(MasterLevelSlots::Current().activeSkillLevel, config,
                                            "maxValue_ActiveSkill");
    }
    // Empty only when the member has no row at all, so callers should read the level from the
    // result.
    static std::shared_ptr<SkillActiveMst> GetSkillActiveMst(const SkillActiveMstTable& table,
                                                             std::int32_t memberMstId, std::int32_t level) {
        return SkillRowAtLevel::Find(
            table, [memberMstId](const SkillActiveMst& row) { return row.memberMstId == memberMstId; },
            [level](const SkillActiveMst& row) { return row.skillLevel == level; },
            "SkillActiveMstTableExtension");
    }
    // 0 without a skill and at the top level.
    static std::int32_t GetNextLevelExp(const SkillActiveGrowthPatternMstTable& growth,
                                        const BrevantConfigMstTable& config, const SkillActiveMst* skill) {
        // The null test comes first because the level is read through the pointer.
        if (!skill || skill->skillLevel == GetMaxLevel(config)) {
            return 0;
        }
        // A skill at level 3 takes the growth row of the same member at level 4; without such a
        // row the answer is 0.
        const auto next = growth.GetSingleData([skill](const SkillActiveGrowthPatternMst& row) {
            return row.memberMstId == skill->memberMstId && row.level == skill->skillLevel + 1;
        });
        return next ? next->num : 0;
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
