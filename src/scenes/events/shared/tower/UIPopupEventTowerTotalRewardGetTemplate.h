#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// The total reward popup's contents: the paid item over the event item's total and the three areas'
// step icons with their counts.
class UIPopupEventTowerTotalRewardGetTemplate {
public:
    static constexpr float Width = 560.0f;
    static constexpr float Height = 400.0f;
    static constexpr int Areas = 3;

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
