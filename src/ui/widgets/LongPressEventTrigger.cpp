/*
 * Times a press from its start and checks it at each update; reaching the duration ends the press,
 * so onLongPress is raised once for it. Releasing or leaving only stops the timing.
 */
#include "ui/widgets/LongPressEventTrigger.h"

#include "engine/loop/Time.h"

namespace Brevant::UI {
namespace {

float realNow() {
    return static_cast<float>(Engine::Time::RealtimeSinceStartup());
}

}  // namespace

bool LongPressEventTrigger::Takes(Engine::PointerEventKind kind) const {
    return kind == Engine::PointerEventKind::Down || kind == Engine::PointerEventKind::Up ||
           EventRelay::Takes(kind);
}

void LongPressEventTrigger::OnPointerDown(Engine::PointerEventData& /*data*/) {
    pressed = true;
    _handled = false;
    pressedTime = realNow();
    onPointerDown.Emit();
}

void LongPressEventTrigger::OnUpdate() {
    if (pressed && realNow() - pressedTime >= duration) {
        pressed = false;
        _handled = true;
        onLongPress.Emit();
    }
}

void LongPressEventTrigger::OnPointerUp(Engine::PointerEventData& /*data*/) {
    // _handled stays as it is until the next press, because the click that follows still has to
    // read it.
    pressed = false;
}

void LongPressEventTrigger::OnPointerExit(Engine::PointerEventData& data) {
    EventRelay::OnPointerExit(data);
    pressed = false;
}

void LongPressEventTrigger::OnPointerClick(Engine::PointerEventData& data) {
    if (!_handled) {
        EventRelay::OnPointerClick(data);
    }
}

}  // namespace Brevant::UI
