#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::Friends {

// The cheering-boost popups under "FollowerBoost", laid out for the reference portrait screen.
class FollowerBoostTemplates {
public:
    static constexpr const char* Directory = "FollowerBoost";
    static constexpr const char* ListName = "UIPopUpFollowerBoost";
    static constexpr float Width = 640.0f;

    static std::vector<std::shared_ptr<Engine::Asset>> Set();
    // Registers the set under the scene's root, for the screens that open the list.
    static void AddTo(Engine::SceneObject& sceneRoot);
};

}  // namespace Brevant::Scenes::Friends
