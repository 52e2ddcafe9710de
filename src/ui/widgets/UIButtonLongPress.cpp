#include "ui/widgets/UIButtonLongPress.h"

#include "engine/events/EventRelay.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::UI {

void UIButtonLongPress::OnCreate() {
    trigger = GetComponent<Engine::EventRelay>();
    if (!trigger) {
        trigger = GetSceneObject()->AddComponent<Engine::EventRelay>();
    }
    Engine::Ref<UIButtonLongPress> self(this);
    trigger->On(Engine::PointerEventKind::Down, [self](Engine::PointerEventData&) {
        if (self) {
            self->isLongPressed = true;
        }
    });
    trigger->On(Engine::PointerEventKind::Up, [self](Engine::PointerEventData&) {
        if (self) {
            self->endPress();
        }
    });
}

// The threshold is tested before the frame's time is added, so the event fires in the first frame that
// starts at or past it.
void UIButtonLongPress::OnUpdate() {
    if (longPressedSeconds >= threshold) {
        endPress();
        onLongPress.Emit();
    }
    if (isLongPressed) {
        longPressedSeconds += Engine::Time::DeltaTime();
    }
}

void UIButtonLongPress::endPress() {
    isLongPressed = false;
    longPressedSeconds = 0.0f;
}

}  // namespace Brevant::UI
