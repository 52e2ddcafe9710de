#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::Social {

// The contents of the link popups, laid out for the reference portrait screen: the link offer over its
// pictures, the relink notice, the public-or-private choice and the post confirmation under
// "Common/SNS", and the account help under "Help".
class SNSLinkTemplates {
public:
    static constexpr const char* Directory = "Common/SNS";
    static constexpr const char* HelpDirectory = "Help";
    static constexpr float Width = 600.0f;

    static std::vector<std::shared_ptr<Engine::Asset>> Set();
    static std::vector<std::shared_ptr<Engine::Asset>> HelpSet();
    // Registers both sets under the scene's root, for the screens that open the link popups.
    static void AddTo(Engine::SceneObject& sceneRoot);
};

}  // namespace Brevant::Scenes::Social
