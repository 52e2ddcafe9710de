#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Events::Ranking {

// The macaron ranking's contents: the three tabs over the four span toggles, the friend list, the
// overall list and the reward bands under them, and the wait cover over the lists; the All tab on span
// All shows first. Also its rows and its reward band.
class UIMacaronRankingTemplate {
public:
    static constexpr float Width = 640.0f;
    static constexpr float RowHeight = 140.0f;
    static constexpr float ListHeight = 560.0f;
    static constexpr float BandHeight = 150.0f;

    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> Row();
    static std::shared_ptr<Engine::Template> RewardBand();
};

}  // namespace Brevant::Scenes::Events::Ranking
