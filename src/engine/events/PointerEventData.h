#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/PointerHit.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// One pointer's state as its events see it: a finger, or the mouse hovering (PointerEvents::
// kMousePointerId). Positions are in screen pixels from the lower left.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;  // since the previous frame
    Vec2 pressPosition;
    Vec2 scrollDelta;
    // Presses in quick succession on the same object count up; a press after a pause starts at 1.
    int clickCount = 0;
    double clickTime = -1.0;
    bool dragging = false;
    bool eligibleForClick = false;
    PointerHit currentHit;  // what the pointer is over this frame (no graphic when nothing)
    PointerHit pressHit;
    Ref<SceneObject> pointerEnter;     // the object it entered last
    Ref<SceneObject> pointerPress;     // the object that took the press (or would take the click)
    Ref<SceneObject> rawPointerPress;  // the object under the press, handler or not
    Ref<SceneObject> pointerDrag;      // the object that takes its drag
    Ref<SceneObject> lastPress;
    // A handler may mark the event used; the sender reads nothing into it.
    bool used = false;
};

}  // namespace Engine
