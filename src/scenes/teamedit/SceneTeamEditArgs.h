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

// The team edit scene, so far the least its openers rely on.
class SceneTeamEditController {
public:
    using EPageTarget = SceneTeamEditArgs::EPageTarget;
    using Args = SceneTeamEditArgs;
};

}  // namespace Brevant::Scenes::TeamEdit
