#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace Brevant::Common::PopUp {

// The entry and exit motion of one object of a popup, as designers author it: moves, scales and fades,
// each with its group, delay, duration and ease. A new record holds no tweens.
struct PopUpAnimData {
    struct Tween {
        enum class Action : int32_t { Position = 0, Scale = 1, Alpha = 2 };

        int32_t GroupNo = 0;
        float Delay = 0.0f;
        float Duration = 0.0f;
        Engine::Ease EaseType = Engine::Ease::OutExpo;

        struct Postion;
        struct Scale;
        struct Alpha;
    };

    std::vector<Tween::Postion> EntryPosition;
    std::vector<Tween::Scale> EntryScale;
    std::vector<Tween::Alpha> EntryAlpha;
    std::vector<Tween::Postion> ExitPosition;
    std::vector<Tween::Scale> ExitScale;
    std::vector<Tween::Alpha> ExitAlpha;
};

struct PopUpAnimData::Tween::Postion : PopUpAnimData::Tween {
    static constexpr Action ActionType = Action::Position;
    Engine::Vec2 From{0.0f, 0.0f};
    Engine::Vec2 To{0.0f, 0.0f};
};

struct PopUpAnimData::Tween::Scale : PopUpAnimData::Tween {
    static constexpr Action ActionType = Action::Scale;
    Engine::Vec2 From{1.0f, 1.0f};
    Engine::Vec2 To{1.0f, 1.0f};
};

struct PopUpAnimData::Tween::Alpha : PopUpAnimData::Tween {
    static constexpr Action ActionType = Action::Alpha;
    float From = 1.0f;
    float To = 1.0f;
};

}  // namespace Brevant::Common::PopUp
