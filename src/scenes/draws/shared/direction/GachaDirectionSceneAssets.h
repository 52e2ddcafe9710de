#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"
#include "framework/navigation/MCSceneAssets.h"

namespace Brevant::Scenes::Gacha {

// The "Gacha" scene assets a screen that shows the lever machine carries: the machine's template from
// the built-in package `Package`, under the name GachaDirectionFactory looks it up by.
class GachaDirectionSceneAssets {
public:
    static constexpr const char* Package = "scenes/gachadirection.dat";
    static constexpr const char* Directory = "Gacha";
    static constexpr const char* TemplateName = "GachaDirection";

    // Adds the assets to `holder` and opens the package; `onReady` is told whether the machine is in.
    static Core::PellamMC::MCSceneAssets* Add(Engine::SceneObject& holder, std::function<void(bool)> onReady);
};

}  // namespace Brevant::Scenes::Gacha
