#pragma once

#include "framework/scene/SceneBase.h"

namespace Brevant::Scenes::BrightwingShop {

// The card shop's scene model; the pages hold what the shop shows.
class SceneBrigthwingShopLogic : public Core::Scene::SceneBase {};

}  // namespace Brevant::Scenes::BrightwingShop
