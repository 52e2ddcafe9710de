#pragma once

#include "engine/scene/Component.h"
#include "framework/navigation/SceneSwitch.h"

namespace Brevant::UI {

// Loads a screen's scene directly, past the scene switch: for the developer screens.
class Navigator : public Engine::Component {
public:
    void NavigateTo(Core::Scene::SceneSwitch::SceneLevel level);
};

}  // namespace Brevant::UI
