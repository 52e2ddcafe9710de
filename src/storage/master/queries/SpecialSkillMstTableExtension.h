/*
 * Finds a card's special skill row by skill id and level, and keeps the highest level in the same
 * set of shared slots as the other skill kinds, though no config table is read.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "storage/master/CardMasters.h"
#include "storage/master/queries/MasterLevelSlots.h"
#include "storage/master/queries/SkillRowAtLevel.h"

namespace Brevant::Data::TypeMap::MasterData {

// Cards' special skills by level; their highest level is fixed, not configured.
class SpecialSkillMstTableExtension {
public:
    static constexpr std::int32_t MaxLevel = 10;

    static std::int32_t GetMaxLevel() {
        // Taken by reference so that the assignment below lasts beyond this call; a slot that
        // already holds a value is returned unchanged, and only an unset one becomes 10.
        std::int32_t& slot = MasterLevelSlots::Current().specialSkillLevel;
        if (slot == MasterLevelSlots::Unset) {
            slot = MaxLevel;
        }
        return slot;
    }
    static std::shared_ptr<CardSpecialSkillMst> GetSkillActiveMst(const CardSpecialSkillMstTable& table,
                                                                  std::int32_t skillId, std::int32_t level) {
        return SkillRowAtLevel::Find(
            table, [skillId](const CardSpecialSkillMst& row) { return row.cardSpecialSkillMstId == skillId; },
            [level](const CardSpecialSkillMst& row) { return row.skillLevel == level; },
            "SpecialSkillMstTableExtension");
    }
};

}  // namespace Brevant::Data::TypeMap::MasterData
