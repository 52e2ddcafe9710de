#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {
class SceneObject;
}

namespace Brevant::Scenes::Gacha {

// The root both draw scenes stand on: a screen canvas that takes taps, its background, and the draws'
// confirm popups and cost buttons among the scene's templates ("GachaAssets").
Engine::SceneObject* MakeDrawSceneRoot(const std::string& name, Engine::Vec2 size, Engine::Color background);

}  // namespace Brevant::Scenes::Gacha
