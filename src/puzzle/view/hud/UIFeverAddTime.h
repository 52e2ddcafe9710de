#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class StateAnimator;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// The badge of the seconds that showtime adds to the play.
class UIFeverAddTime : public Engine::Component {
public:
    static constexpr const char* AddTimeOnParameter = "FeverAddTimeOn";

    Engine::Ref<Engine::StateAnimator> _anim;
    Engine::Ref<Engine::TextWidget> _timeValueText;

    void SetAddTimeValue(float seconds);
};

}  // namespace Brevant::Scenes::Puzzle
