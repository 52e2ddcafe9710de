#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"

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
    // The same text on both buttons.
    void SetButtonText(std::string_view text);
    // Greys the off button only; the on button stays usable.
    void SetOffButtonEnabled(bool isEnable);

    Engine::Ref<UI::UIButton> on;
    Engine::Ref<UI::UIButton> off;
    // Optional: shown together with the on or the off state.
    Engine::Ref<Engine::SceneObject> onExtraObject;
    Engine::Ref<Engine::SceneObject> offExtraObject;
    // The first text under each button, found by Init.
    Engine::Ref<Engine::TextWidget> onText;
    Engine::Ref<Engine::TextWidget> offText;

protected:
    void OnDestroy() override;

private:
    void show();
    static Engine::TextWidget* firstText(UI::UIButton* button);
    void listen(UI::UIButton* button, Engine::Signal<>::ListenerId& id);

    std::function<void()> onClick;
    bool toggle = false;
    Engine::Signal<>::ListenerId onListener = 0;
    Engine::Signal<>::ListenerId offListener = 0;
};

}  // namespace Brevant::Scenes::TeamEdit
