#pragma once

#include <cstdint>
#include <optional>

#include "storage/master/queries/EventEffectMstExtension.h"

namespace Brevant::Scenes::GameResult {

using EventEffect = Data::TypeMap::MasterData::EventEffectMstExtension::EventEffect;

// A member's event effect among the running event's effect rows whose window holds now, in table
// order; with an area, only that area's rows count. None without a running event or an entry.
std::optional<EventEffect> FindEventEffect(std::int32_t memberId, std::optional<std::int32_t> areaId);

}  // namespace Brevant::Scenes::GameResult

namespace Brevant::Scenes::GameResult {

// The lookup of the tower result: the rows of the current tower mission's area only.
std::optional<EventEffect> FindTowerEventEffect(std::int32_t memberId);

}  // namespace Brevant::Scenes::GameResult
