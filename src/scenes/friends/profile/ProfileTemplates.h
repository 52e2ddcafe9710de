#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::Profile {

// The contents of the profile popups under "Common/Profile", laid out for the reference portrait
// screen: the own profile, the title selection and the titles-acquired popup.
class ProfileTemplates {
public:
    static constexpr const char* Directory = "Common/Profile";
    static constexpr float Width = 600.0f;

    static std::vector<std::shared_ptr<Engine::Asset>> Set();
    // Registers the set under the scene's root, for the screens that open the profile popups.
    static void AddTo(Engine::SceneObject& sceneRoot);
};

}  // namespace Brevant::Scenes::Profile
