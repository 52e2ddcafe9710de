#include "scenes/friends/boost/FollowerBoostConfig.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/WholeNumber.h"
#include "foundation/defines/ItemDefine.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/MemberMasterTables.h"

namespace Brevant::Scenes::Friends {

using namespace Data::TypeMap::MasterData;

std::optional<std::int32_t> FollowerBoostConfig::Value(std::string_view name) {
    const auto row = BrevantConfigMstExtension::GetByName(MemberMasterTables::Current().configs, name);
    const auto value = row ? Engine::WholeNumber<std::int32_t>(row->configData) : std::nullopt;
    if (!value) {
        Engine::Log::Error("cheering boost: the configuration holds no number " + std::string(name));
    }
    return value;
}

std::optional<ItemMst> FollowerBoostConfig::TicketItem() {
    constexpr auto ticket = static_cast<std::int32_t>(Define::ItemDefine::ECategory::FollowerBoostTicket);
    const auto item = ItemMasterTables::Current().items.GetSingleData(
        [](const ItemMst& row) { return row.itemCategory == ticket; });
    if (!item) {
        Engine::Log::Error("cheering boost: the item master holds no boost ticket");
        return std::nullopt;
    }
    return *item;
}

}  // namespace Brevant::Scenes::Friends
