/*
 * Makes one switch of two buttons, of which show() activates the one matching toggle. A click on
 * either runs the same onClick and does not flip the state itself; that takes a call to SetToggle.
 */
#include "scenes/teamedit/memberlist/UIToggleButton.h"

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::TeamEdit {

void UIToggleButton::Init(std::function<void()> clickAction) {
    onClick = std::move(clickAction);
    listen(on.Get(), onListener);
    listen(off.Get(), offListener);
    onText = firstText(on.Get());
    offText = firstText(off.Get());
    show();
}

Engine::TextWidget* UIToggleButton::firstText(UI::UIButton* button) {
    return button ? button->GetSceneObject()->GetComponentInChildren<Engine::TextWidget>(true) : nullptr;
}

void UIToggleButton::SetButtonText(std::string_view text) {
    // The hidden button's label gets the text too, so it is still right after the next flip.
    for (const auto& label : {onText, offText}) {
        if (label) {
            label->SetText(text);
        }
    }
}

void UIToggleButton::SetOffButtonEnabled(bool isEnable) {
    if (off) {
        off->SetInteractable(isEnable);
    }
}

void UIToggleButton::listen(UI::UIButton* button, Engine::Signal<>::ListenerId& id) {
    if (!button) {
        return;
    }
    // An id of 0 means not connected yet. Dropping the old connection lets Init run again without
    // a click calling onClick twice.
    if (id != 0) {
        button->Clicked.Disconnect(id);
    }
    // The button may outlive this component, so the handler holds a reference it can test at the
    // time of the click.
    id = button->Clicked.Connect([self = Engine::Ref<UIToggleButton>(this)] {
        if (self) {
            Extensions::ActionExtension::SafeCall(self->onClick);
        }
    });
}

void UIToggleButton::SetToggle(bool tg) {
    toggle = tg;
    show();
}

void UIToggleButton::show() {
    if (on) {
        on->GetSceneObject()->SetActive(toggle);
    }
    if (off) {
        off->GetSceneObject()->SetActive(!toggle);
    }
    if (onExtraObject) {
        onExtraObject->SetActive(toggle);
    }
    if (offExtraObject) {
        offExtraObject->SetActive(!toggle);
    }
}

void UIToggleButton::OnDestroy() {
    // Releases whatever the callback captured.
    onClick = nullptr;
}

}  // namespace Brevant::Scenes::TeamEdit
