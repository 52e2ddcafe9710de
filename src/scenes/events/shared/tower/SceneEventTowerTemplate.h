#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// The tower event page laid over the pre-game's view: the event's tower fills it from the background
// root at the back; over it the mission panel with its gauge and step marks at the top, the jump
// buttons down the right edge, the hard switch, the reward and draw buttons, the point total and the
// play window; the step-clear and area-clear shows and the tap cover lie over everything.
class SceneEventTowerTemplate {
public:
    static constexpr const char* Directory = "Event";
    static constexpr const char* Name = "EventTower";

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
