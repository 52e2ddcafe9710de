#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::App::PreGame {

// The mission field's screen part: a viewport of one page of twenty spots along a gentle curve, with
// the path dots, the team marker, the decor ring, the page strip, the clear directions, the area-reward
// panel and the area-clear animation. The spot and marker templates are its own.
class MissionFieldTemplate {
public:
    static constexpr float ViewWidth = 1000.0f;
    static constexpr float ViewHeight = 560.0f;
    static constexpr float SpotSide = 150.0f;
    static constexpr float Spacing = 50.0f;
    static constexpr int DecorCount = 50;

    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> MakeMarker();
};

}  // namespace Brevant::App::PreGame
