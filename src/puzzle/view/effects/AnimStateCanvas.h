#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class StateAnimator;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// The drawing layer of one support member's icon beside the small character: hidden until a support
// skill fires, then shown with its pop-up animation.
class AnimStateCanvas : public Engine::Component {
public:
    static int32_t AnimSupportHash();

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::StateAnimator> animator;

    void Hide();
    // The layer on and the trigger "AnimSupprt".
    void Show();

protected:
    void OnCreate() override { Hide(); }
};

}  // namespace Brevant::Scenes::Puzzle
