#pragma once

#include <string>

#include "foundation/defines/GameDefine.h"
#include "foundation/records/EnumNames.h"

SOLVANE_ENUM_NAMES(Brevant::Define::GameDefine::GachaType, Free, Gold, Jewel, Ticket, Medal, Point);

namespace Brevant::Scenes::Gacha::Popup {

// A kind's name for the log, its number when it has none.
inline std::string GachaTypeName(Define::GameDefine::GachaType type) {
    const auto name = Solvane::EnumName(type);
    return name ? std::string(*name) : std::to_string(static_cast<int>(type));
}

}  // namespace Brevant::Scenes::Gacha::Popup
