/*
 * Fills the level slots on demand: a filled slot is returned as it stands, otherwise the
 * configuration row is looked up, parsed and stored through the reference.
 */
#include "storage/master/queries/MasterLevelSlots.h"

#include <optional>

#include "engine/core/Session.h"
#include "foundation/extensions/IntegerStyle.h"
#include "storage/master/BrevantConfigMstExtension.h"

namespace Brevant::Data::TypeMap::MasterData {

MasterLevelSlots& MasterLevelSlots::Current() {
    return Engine::Session::Current().Get<MasterLevelSlots>();
}

std::int32_t MasterLevelSlots::FromConfig(std::int32_t& slot, const BrevantConfigMstTable& config,
                                          std::string_view name) {
    // Unset is the lowest int32, so any negative slot counts as empty and 0 counts as filled.
    if (slot >= 0) {
        return slot;
    }
    if (const auto row = BrevantConfigMstExtension::GetByName(config, name)) {
        if (const std::optional<std::int32_t> parsed =
                Extensions::IntegerStyle::Parse<std::int32_t>(row->configData)) {
            slot = *parsed;
        }
    }
    return slot;
}

}  // namespace Brevant::Data::TypeMap::MasterData
