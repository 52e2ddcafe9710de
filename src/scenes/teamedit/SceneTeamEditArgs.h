#pragma once

#include <cstdint>

#include "framework/navigation/SceneArgs.h"

namespace Brevant::Scenes::TeamEdit {

// What the team edit scene opens with: the screen it returns to.
class SceneTeamEditArgs : public Core::Scene::SceneArgs {
public:
    enum class EPageTarget : std::int32_t { Home = 0, IdolShop = 1, PreGame = 2 };

    explicit SceneTeamEditArgs(EPageTarget pageTarget = EPageTarget::Home) : PageTarget(pageTarget) {}
    EPageTarget PageTarget;
};

}  // namespace Brevant::Scenes::TeamEdit
