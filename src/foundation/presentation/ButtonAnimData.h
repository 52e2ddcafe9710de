#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace Brevant::Common::Button {

// How a button shrinks when pressed and comes back when released; designers author the values, and a
// new record holds the defaults below.
struct ButtonAnimData {
    struct Parameter {
        Engine::Vec2 Scale{0.0f, 0.0f};  // a factor of the button's rest scale
        float Time = 0.0f;               // seconds
        Engine::Ease EaseType = Engine::Ease::Linear;
    };

    Parameter Press{{0.0f, 0.0f}, 0.0f, Engine::Ease::OutExpo};
    Parameter Release{{0.0f, 0.0f}, 0.0f, Engine::Ease::Linear};
};

}  // namespace Brevant::Common::Button
