#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/scene/Template.h"

namespace Brevant::App::PreGame {

// The boost item button of the pre-game's strip: picture, cost and currency icon over a button.
class UIPuzzleItemTemplate {
public:
    static constexpr float Width = 120.0f;
    static constexpr float Height = 150.0f;
    static constexpr Engine::Color PlateColor{0.93f, 0.88f, 0.78f, 1.0f};

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::App::PreGame
