#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "scenes/result/events/UIEventBonusRow.h"
#include "services/result/EventData.h"

namespace Brevant::Scenes::GameResult {

// The team's and the helper's event bonuses of an event result widget, one row each, over a grid with
// a team part and a helper part.
struct EventBonusGrid {
    using Bonus = Data::TypeMap::GameResult::EventData::Bonus;
    using Lookup = std::function<std::optional<EventEffect>(std::int32_t memberMstId)>;

    // Fills the rows with each member's effect as the lookup finds it; true when the grid is shown.
    bool SetUIMember(const std::vector<Bonus>& members, const std::optional<Bonus>& helper,
                     const Lookup& lookup) const;

    Engine::Ref<Engine::SceneObject> objBonusGrid;
    Engine::Ref<Engine::SceneObject> transBonusGridTeam;
    Engine::Ref<Engine::SceneObject> transBonusGridHelper;
    std::shared_ptr<Engine::Template> objListBonusPreab;
    Engine::Ref<Engine::SceneObject> objMemberPlus;
};

}  // namespace Brevant::Scenes::GameResult
