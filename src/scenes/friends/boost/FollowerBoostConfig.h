#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "storage/master/ItemMasters.h"

namespace Brevant::Scenes::Friends {

// The master values the cheering-boost popups read: the configuration rows as whole numbers and the one
// boost ticket item. Each is none when the master lacks it (after an error in the log), so that a popup
// can refuse the use rather than show a made-up price or duration.
class FollowerBoostConfig {
public:
    static constexpr std::string_view UserValueName = "followerBoost_UserValue";
    static constexpr std::string_view ValidityName = "followerBoost_Validity";
    static constexpr std::string_view ExtensionTimeName = "followerBoost_extensionTime";

    static std::optional<std::int32_t> Value(std::string_view name);
    static std::optional<Data::TypeMap::MasterData::ItemMst> TicketItem();
};

}  // namespace Brevant::Scenes::Friends
