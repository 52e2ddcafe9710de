#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Events::Ranking {

// The tower ranking's contents: the recycling list of its rows, and the row with the full clears, the
// event item's label and the last login on its right.
class UIEventTowerRankingTemplate {
public:
    static constexpr float Width = 640.0f;
    static constexpr float RowHeight = 140.0f;
    static constexpr float ListHeight = 600.0f;

    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> Row();
};

}  // namespace Brevant::Scenes::Events::Ranking
