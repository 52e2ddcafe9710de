#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "scenes/draws/shared/buttons/GachaButtons.h"

namespace Brevant::Scenes::Gacha {

// The cost button "Gacha/GachaButton" (its ground, the way of paying, the currency's picture with
// the price, the step and multi-play pictures, the free plays' block with its digits), and the row
// and two pages the draw pages lay the buttons out in.
class GachaButtonTemplate {
public:
    static constexpr float ButtonWidth = 220.0f;
    static constexpr float ButtonHeight = 120.0f;
    static constexpr float RowWidth = 720.0f;

    static std::shared_ptr<Engine::Template> Make();
    // The buttons' places under `root`, centred `y` from its middle.
    static GachaButtons* Build(Engine::SceneObject& root, float y);
};

}  // namespace Brevant::Scenes::Gacha
