#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/events/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Brevant::App::PreGame {

// A touch area that passes its drags, lifts, presses and taps on to whoever listens. It has no
// threshold of its own: each listener decides what a drag means. Nothing is passed on while the area is
// cancelled or while a button is busy with its click, so a swipe never runs under a button's action.
class TouchEventSender : public Engine::Component,
                         public Engine::IPointerUp,
                         public Engine::IDrag,
                         public Engine::IPointerClick,
                         public Engine::IPointerDown {
public:
    Engine::Signal<Engine::Vec2> EventOnDrag;
    Engine::Signal<> EventOnDragEnd;
    Engine::Signal<> EventOnClick;
    Engine::Signal<> EventOnPointerDown;
    bool canseled = false;

    void SetCanseleFlag(bool flag) { canseled = flag; }
    // A child that catches the touch itself hands its drag and its lift on through these.
    void Drag(Engine::Vec2 delta);
    void PointerUp();

    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnPointerDown(Engine::PointerEventData& data) override;

private:
    bool blocked() const;
};

}  // namespace Brevant::App::PreGame
