/*
 * Turns raw pointer events into two callbacks. A press records its time and position and sets
 * isHolding; leaving or dragging clears that flag, and the release taps only if it still stands.
 */
#include "scenes/teamedit/memberlist/DragTapEventSender.h"

#include "engine/events/PointerEventData.h"
#include "engine/loop/Time.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::TeamEdit {

void DragTapEventSender::Init(TapAction tapAction, DragAction dragAction) {
    onTap = std::move(tapAction);
    onDrag = std::move(dragAction);
}

void DragTapEventSender::OnPointerDown(Engine::PointerEventData& data) {
    pressingTimeAcc = Engine::Time::UnscaledTime();
    isHolding = true;
    touchStartPos = data.position;
}

void DragTapEventSender::OnPointerUp(Engine::PointerEventData&) {
    // The limit is exclusive: with 0.5, a press at 10.0 taps when released at 10.4 but not at
    // 10.5.
    if (isHolding && Engine::Time::UnscaledTime() - pressingTimeAcc < enableTapTime) {
        Extensions::ActionExtension::SafeCall(onTap);
    }
    isHolding = false;
}

void DragTapEventSender::OnPointerExit(Engine::PointerEventData&) {
    isHolding = false;
}

void DragTapEventSender::OnDrag(Engine::PointerEventData& data) {
    // The callback runs before the flag is cleared, so IsHolding() is still true during the first
    // drag step.
    Extensions::ActionExtension::SafeCall(onDrag, data);
    // A press that dragged never ends in a tap.
    isHolding = false;
}

void DragTapEventSender::OnDestroy() {
    onTap = nullptr;
    onDrag = nullptr;
}

}  // namespace Brevant::Scenes::TeamEdit
