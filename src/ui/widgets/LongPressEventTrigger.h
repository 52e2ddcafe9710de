#pragma once

#include "engine/core/Signal.h"
#include "engine/events/EventRelay.h"

namespace Brevant::UI {

// An event relay that tells a long press from a click on real time, whatever the game's time scale: a
// press held for `duration` raises onLongPress, and the click that ends it then raises none of the
// relay's click entries. Its own entries for pressing and releasing are never raised.
class LongPressEventTrigger : public Engine::EventRelay {
public:
    bool Takes(Engine::PointerEventKind kind) const override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;
    void OnPointerClick(Engine::PointerEventData& data) override;

    bool _handled = false;
    float duration = 1.0f;
    bool pressed = false;
    float pressedTime = 0.0f;
    Engine::Signal<> onLongPress;
    Engine::Signal<> onPointerDown;

protected:
    void OnUpdate() override;
};

}  // namespace Brevant::UI
