#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class EventRelay;
}

namespace Brevant::UI {

// Raises onLongPress once per press held for `threshold` seconds of game time. It does not stop the
// button's click at the release, nor is it stopped by the finger leaving the button.
class UIButtonLongPress : public Engine::Component {
public:
    float threshold = 0.5f;
    Engine::Signal<> onLongPress;
    Engine::Ref<Engine::EventRelay> trigger;
    bool isLongPressed = false;
    float longPressedSeconds = 0.0f;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void endPress();
};

}  // namespace Brevant::UI
