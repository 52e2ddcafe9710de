#pragma once

#include "scenes/teamedit/SceneTeamEditArgs.h"

namespace Brevant::Scenes::TeamEdit {

// What the character scene with the member panel opens with: the screen it returns to.
class SceneTumbleonArgs : public Core::Scene::SceneArgs {
public:
    using EPageTarget = SceneTeamEditArgs::EPageTarget;

    explicit SceneTumbleonArgs(EPageTarget pageTarget = EPageTarget::Home) : PageTarget(pageTarget) {}
    EPageTarget PageTarget;
};

}  // namespace Brevant::Scenes::TeamEdit
