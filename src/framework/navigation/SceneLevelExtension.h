#pragma once

#include <string>

#include "framework/navigation/SceneSwitch.h"

namespace Brevant::Core::Scene {

class SceneLevelExtension {
public:
    // "Scene" followed by the level's name: Home is "SceneHome".
    static std::string ToSceneName(SceneSwitch::SceneLevel level);
};

}  // namespace Brevant::Core::Scene
