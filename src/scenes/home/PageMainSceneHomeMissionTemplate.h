#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Home {

// The mission wheel's object templates: the wheel, whose block waits below the page until it slides in,
// with its title bar, its normal/extra switch, its close button and the tutorial's icon, and the open
// button on the page; and a stage cell standing on the wheel's rim. Laid out for the reference portrait
// screen.
class PageMainSceneHomeMissionTemplate {
public:
    static constexpr const char* OpenLabel = "Home_Mission";
    static constexpr const char* CloseLabel = "Home_MissionClose";
    static constexpr const char* NormalLabel = "Home_MissionNormal";
    static constexpr const char* ExtraLabel = "Home_MissionExtra";
    static constexpr const char* TutorialLabel = "Home_MissionTutorial";
    // From the wheel's centre to the middle of a cell.
    static constexpr float Radius = 700.0f;

    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> MakeCell();
};

}  // namespace Brevant::Scenes::Home
