#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// The tower's spot as the page hands it to the area: the road to the next spot under the spot's
// picture, which takes the tap, the step icons on their ground, the treasure box, the number of every
// tenth spot, the lock, the treasure's glow and the place the member marker stands; and the member
// marker, the leader's picture on its stand.
class UIEventTowerSpotTemplate {
public:
    static constexpr float Side = 110.0f;
    static constexpr float RoadHeight = 16.0f;

    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> MakeMarker();
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
