#pragma once

#include "scenes/teamedit/SceneTeamEditController.h"

namespace Brevant::Scenes::TeamEdit {

// The character scene with the member panel. So far the least its openers rely on: its arguments.
class SceneTumbleonController {
public:
    class Args : public Core::Scene::SceneArgs {
    public:
        explicit Args(SceneTeamEditController::EPageTarget pageTarget = SceneTeamEditController::EPageTarget::Home)
            : PageTarget(pageTarget) {}
        SceneTeamEditController::EPageTarget PageTarget;
    };
};

}  // namespace Brevant::Scenes::TeamEdit
