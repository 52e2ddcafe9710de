#pragma once

#include <cstdint>

#include "framework/navigation/SceneArgs.h"

namespace Brevant::Scenes::TeamEdit {

// The team edit scene. So far the least its openers rely on: the arguments it opens with.
class SceneTeamEditController {
public:
    // The screen the scene returns to.
    enum class EPageTarget : std::int32_t { Home = 0, IdolShop = 1, PreGame = 2 };

    class Args : public Core::Scene::SceneArgs {
    public:
        explicit Args(EPageTarget pageTarget = EPageTarget::Home) : PageTarget(pageTarget) {}
        EPageTarget PageTarget;
    };
};

}  // namespace Brevant::Scenes::TeamEdit
