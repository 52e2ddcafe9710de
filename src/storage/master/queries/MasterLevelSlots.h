#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "storage/master/BrevantConfigMst.h"

namespace Brevant::Data::TypeMap::MasterData {

// The highest levels of members and skills, read once per run: a slot keeps its value once filled,
// through later master downloads too, and a slot whose configuration did not parse is read again on the
// next ask. Kept in the current session.
struct MasterLevelSlots {
    static constexpr std::int32_t Unset = std::numeric_limits<std::int32_t>::min();

    std::int32_t memberLevel = Unset;
    std::int32_t activeSkillLevel = Unset;
    std::int32_t passiveSkillLevel = Unset;
    std::int32_t specialSkillLevel = Unset;

    static MasterLevelSlots& Current();
    // The slot, filled from the named configuration row when it is still empty; Unset while that row is
    // missing or not a number.
    static std::int32_t FromConfig(std::int32_t& slot, const BrevantConfigMstTable& config,
                                   std::string_view name);
};

}  // namespace Brevant::Data::TypeMap::MasterData
