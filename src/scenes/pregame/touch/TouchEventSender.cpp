/*
 * Passes pointer events on as signals, each after the same blocked test. The engine's drag and
 * lift handlers go through the public Drag and PointerUp, so touches handed on by a child follow
 * the same path.
 */
#include "scenes/pregame/touch/TouchEventSender.h"

#include "engine/events/PointerEventData.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::App::PreGame {

bool TouchEventSender::blocked() const {
    // Evaluated afresh for each event, so a gesture can stop being passed on midway.
    return canseled || UI::UIButton::IsProcessing();
}

void TouchEventSender::Drag(Engine::Vec2 delta) {
    if (!blocked()) {
        EventOnDrag.Emit(delta);
    }
}

void TouchEventSender::PointerUp() {
    if (!blocked()) {
        EventOnDragEnd.Emit();
    }
}

void TouchEventSender::OnPointerUp(Engine::PointerEventData&) {
    PointerUp();
}

void TouchEventSender::OnDrag(Engine::PointerEventData& data) {
    Drag(data.delta);
}

void TouchEventSender::OnPointerClick(Engine::PointerEventData&) {
    if (!blocked()) {
        EventOnClick.Emit();
    }
}

void TouchEventSender::OnPointerDown(Engine::PointerEventData&) {
    if (!blocked()) {
        EventOnPointerDown.Emit();
    }
}

}  // namespace Brevant::App::PreGame
