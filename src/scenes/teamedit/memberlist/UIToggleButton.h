#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class SceneObject;
}

namespace Brevant::UI {
class UIButton;
}

namespace Brevant::Scenes::TeamEdit {

// A switch made of two buttons, one shown while it is on and the other while it is off. A click on either
// runs the click action and leaves the state alone: the action decides and calls SetToggle.
class UIToggleButton : public Engine::Component {
public:
    // A second Init replaces the action instead of adding one.
    void Init(std::function<void()> clickAction);
    void SetToggle(bool tg);
    bool Toggle() const { return toggle; }

    Engine::Ref<UI::UIButton> on;
    Engine::Ref<UI::UIButton> off;
    // Optional: shown together with the on or the off state.
    Engine::Ref<Engine::SceneObject> onExtraObject;
    Engine::Ref<Engine::SceneObject> offExtraObject;

protected:
    void OnDestroy() override;

private:
    void show();
    void listen(UI::UIButton* button, Engine::Signal<>::ListenerId& id);

    std::function<void()> onClick;
    bool toggle = false;
    Engine::Signal<>::ListenerId onListener = 0;
    Engine::Signal<>::ListenerId offListener = 0;
};

}  // namespace Brevant::Scenes::TeamEdit
