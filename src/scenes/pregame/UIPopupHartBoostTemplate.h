#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::App::PreGame {

// The contents of the heart boost popup: the comment, the five heart buttons (1 to 5) with their lit
// pictures, the hearts spent, the event item and experience gained, the attention and the start button.
class UIPopupHartBoostTemplate {
public:
    static constexpr int HeartButtons = 5;

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::App::PreGame
