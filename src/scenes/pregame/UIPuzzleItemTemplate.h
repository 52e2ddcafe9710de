#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::App::PreGame {

// The boost item button of the pre-game's strip: picture, cost and currency icon over a button.
class UIPuzzleItemTemplate {
public:
    static constexpr float Width = 120.0f;
    static constexpr float Height = 150.0f;

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::App::PreGame
