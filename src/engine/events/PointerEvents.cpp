/*
 * Turns each frame's input into calls on handler components. Process opens a placement epoch,
 * handles every reported touch by its phase, cancels fingers that are no longer reported and ends
 * with the mouse. Each pointer's data stays in the session between frames, so a drag or release
 * can refer to the objects its press chose. For each pointer the new position is stored and hit
 * tested before events go out, because handlers read both from the data.
 */
#include "engine/events/PointerEvents.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Session.h"
#include "engine/core/Settings.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/input/Input.h"
#include "engine/loop/Screen.h"
#include "engine/loop/Time.h"
#include "engine/ui/FramePlacement.h"

namespace Engine {
namespace {

// Presses closer together than this count as one multiple click.
constexpr double kMultiClickSeconds = 0.3;
constexpr float kDefaultDragThreshold = 10.0f;

struct PointerState {
    // Held by pointer so that a reference to one pointer's data survives growth of the vector.
    // Entries stay after a finger lifts, which lets its next press count as a multiple click.
    std::vector<std::unique_ptr<PointerEventData>> pointers;
    std::vector<PointerHit> hits;
    // The fingers reported this frame; dropVanished treats the others as gone.
    std::vector<int> seen;
    Ref<SceneObject> selected;
};

PointerState& pointerState() {
    return Session::Current().Get<PointerState>();
}

// Makes the entry on first sight of an id, unlike PointerEvents::Pointer, which only looks.
PointerEventData& pointerFor(PointerState& s, int id) {
    for (const auto& p : s.pointers) {
        if (p->pointerId == id) {
            return *p;
        }
    }
    s.pointers.push_back(std::make_unique<PointerEventData>());
    s.pointers.back()->pointerId = id;
    return *s.pointers.back();
}

void hitTest(PointerState& s, PointerEventData& data) {
    CanvasHitTest::RaycastAll(data.position, s.hits);
    // Only the front-most hit receives events. With no hit the record is blank apart from the
    // screen position set next.
    data.currentHit = s.hits.empty() ? PointerHit{} : s.hits.front();
    data.currentHit.screenPosition = data.position;
}

bool isAncestorOrSelf(const SceneObject* ancestor, const SceneObject* object) {
    return object && ancestor && object->GetTransform()->IsChildOf(ancestor->GetTransform());
}

// Exit goes up from the old object to below the first object the old and new share; enter goes up
// from the new one to the same place.
void enterAndExit(PointerEventData& data, SceneObject* entered) {
    SceneObject* previous = data.pointerEnter.Get();
    if (previous == entered) {
        return;
    }
    // Going from one button to another in the same panel exits the first and enters the second,
    // while the panel hears nothing. With nothing entered, no object is shared and the exits run
    // up to the root.
    SceneObject* shared = nullptr;
    for (Transform* t = previous ? previous->GetTransform() : nullptr; t && entered; t = t->Parent()) {
        if (isAncestorOrSelf(t->GetSceneObject(), entered)) {
            shared = t->GetSceneObject();
            break;
        }
    }
    for (Transform* t = previous ? previous->GetTransform() : nullptr; t && t->GetSceneObject() != shared;
         t = t->Parent()) {
        PointerEvents::Execute<IPointerExit>(t->GetSceneObject(), data, &IPointerExit::OnPointerExit);
    }
    // Set between the two loops: exit handlers still see the old object here, enter handlers
    // already the new one.
    data.pointerEnter = entered;
    for (Transform* t = entered ? entered->GetTransform() : nullptr; t && t->GetSceneObject() != shared;
         t = t->Parent()) {
        PointerEvents::Execute<IPointerEnter>(t->GetSceneObject(), data, &IPointerEnter::OnPointerEnter);
    }
}

void press(PointerEventData& data, SceneObject* target) {
    data.eligibleForClick = true;
    data.dragging = false;
    data.delta = {};
    data.pressPosition = data.position;
    data.pressHit = data.currentHit;
    SceneObject* taker =
        PointerEvents::ExecuteHierarchy<IPointerDown>(target, data, &IPointerDown::OnPointerDown);
    // With no down handler, the object that would take the click holds the press, so a component
    // with only a click handler still works.
    if (!taker) {
        taker = PointerEvents::HandlerInHierarchy<IPointerClick>(target);
    }
    double now = Time::UnscaledTime();
    // Timed from press to press. On one object, presses at 1.0, 1.2 and 1.6 seconds count 1, 2 and
    // 1, as the last gap of 0.4 is too long.
    bool again = taker && taker == data.lastPress.Get() && now - data.clickTime < kMultiClickSeconds;
    data.clickCount = again ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = taker;
    data.lastPress = taker;
    data.rawPointerPress = target;
    PointerEvents::SetSelected(taker);
    // Looked up apart from the press: for a button inside a scroll area, the button can hold the
    // press while the area is ready to take the drag.
    data.pointerDrag = PointerEvents::HandlerInHierarchy<IDrag>(target);
    PointerEvents::Execute<IInitializeDrag>(data.pointerDrag.Get(), data, &IInitializeDrag::OnInitializeDrag);
}

void drag(PointerEventData& data) {
    SceneObject* dragged = data.pointerDrag.Get();
    if (!dragged) {
        return;
    }
    // Measured from the press position, not from the last frame. At a threshold of 10, a move of 6
    // across and 8 up has length 10 and starts the drag.
    if (!data.dragging &&
        (data.position - data.pressPosition).Magnitude() >= PointerEvents::DragThreshold()) {
        PointerEvents::Execute<IBeginDrag>(dragged, data, &IBeginDrag::OnBeginDrag);
        data.dragging = true;
        // The drag takes over from another object's press: that one gets its up event now and
        // loses the click. When one object holds both, the press is kept until the release.
        if (data.pointerPress.Get() != dragged) {
            PointerEvents::Execute<IPointerUp>(data.pointerPress.Get(), data, &IPointerUp::OnPointerUp);
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    if (data.dragging && (data.delta.x != 0.0f || data.delta.y != 0.0f)) {
        PointerEvents::Execute<IDrag>(dragged, data, &IDrag::OnDrag);
    }
}

// Leaves the click count, click time and last pressed object alone, since the next press compares
// itself with them.
void endPress(PointerEventData& data) {
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
}

void release(PointerEventData& data, SceneObject* target) {
    SceneObject* pressed = data.pointerPress.Get();
    PointerEvents::Execute<IPointerUp>(pressed, data, &IPointerUp::OnPointerUp);
    // The handler is searched for from the object under the release, so pressing a button's label
    // and lifting on its icon still clicks the button.
    if (pressed && data.eligibleForClick &&
        PointerEvents::HandlerInHierarchy<IPointerClick>(target) == pressed) {
        PointerEvents::Execute<IPointerClick>(pressed, data, &IPointerClick::OnPointerClick);
    }
    if (data.dragging) {
        // Drop goes out before the end of the drag, and both before endPress, so their handlers
        // can still read which object was dragged.
        PointerEvents::ExecuteHierarchy<IDrop>(target, data, &IDrop::OnDrop);
        PointerEvents::Execute<IEndDrag>(data.pointerDrag.Get(), data, &IEndDrag::OnEndDrag);
    }
    endPress(data);
}

void cancel(PointerEventData& data) {
    SceneObject* pressed = data.pointerPress.Get();
    SceneObject* dragged = data.pointerDrag.Get();
    // The press holder is told first; once a drag has taken over from a press, only the dragged
    // object is left to tell.
    PointerEvents::Execute<IPointerCancel>(pressed ? pressed : dragged, data,
                                           &IPointerCancel::OnPointerCancel);
    PointerEvents::Execute<IPointerUp>(pressed, data, &IPointerUp::OnPointerUp);
    if (data.dragging) {
        PointerEvents::Execute<IEndDrag>(dragged, data, &IEndDrag::OnEndDrag);
    }
    endPress(data);
}

void processTouch(PointerState& s, const Touch& touch) {
    PointerEventData& data = pointerFor(s, touch.fingerId);
    Vec2 position{touch.x, touch.y};
    // A new touch starts with no movement, because the stored position belongs to the finger's
    // previous touch.
    data.delta = touch.phase == TouchPhase::Began ? Vec2{} : position - data.position;
    data.position = position;
    hitTest(s, data);
    SceneObject* target = data.currentHit.object;
    switch (touch.phase) {
        case TouchPhase::Began:
            enterAndExit(data, target);
            press(data, target);
            drag(data);
            return;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            enterAndExit(data, target);
            drag(data);
            return;
        case TouchPhase::Ended:
            // The lifting frame may carry movement too. Running drag first lets a move past the
            // threshold start a drag, which the release then ends properly.
            drag(data);
            release(data, target);
            enterAndExit(data, nullptr);
            return;
        case TouchPhase::Canceled:
            cancel(data);
            enterAndExit(data, nullptr);
            return;
    }
}

// A finger that is no longer reported (multi-touch turned off, a reset) lets go as if cancelled.
void dropVanished(PointerState& s) {
    for (const auto& p : s.pointers) {
        PointerEventData& data = *p;
        // The mouse is never among the seen fingers, so without this test it would be exited each
        // frame.
        if (data.pointerId == PointerEvents::kMousePointerId ||
            std::find(s.seen.begin(), s.seen.end(), data.pointerId) != s.seen.end()) {
            continue;
        }
        if (data.pointerPress || data.pointerDrag) {
            cancel(data);
        }
        if (data.pointerEnter) {
            enterAndExit(data, nullptr);
        }
    }
}

void processMouse(PointerState& s) {
    if (!Input::MousePresent()) {
        // Looks without creating, so no mouse entry is made before a mouse was present.
        if (const PointerEventData* known = PointerEvents::Pointer(PointerEvents::kMousePointerId);
            known && known->pointerEnter) {
            enterAndExit(pointerFor(s, PointerEvents::kMousePointerId), nullptr);
        }
        return;
    }
    PointerEventData& data = pointerFor(s, PointerEvents::kMousePointerId);
    Vec2 position{Input::MouseX(), Input::MouseY()};
    data.delta = position - data.position;
    data.position = position;
    data.scrollDelta = {Input::ScrollX(), Input::ScrollY()};
    hitTest(s, data);
    enterAndExit(data, data.currentHit.object);
    if (data.scrollDelta.x != 0.0f || data.scrollDelta.y != 0.0f) {
        PointerEvents::ExecuteHierarchy<IScroll>(data.currentHit.object, data, &IScroll::OnScroll);
    }
}

}  // namespace

void PointerEvents::Process() {
    // Must come before the first hit test, which keeps its rectangles by epoch.
    FramePlacement::BeginEpoch();
    PointerState& s = pointerState();
    s.seen.clear();
    // The count is read again each round: a handler that turns multi-touch off shortens the list
    // at once, and GetTouch throws past its end.
    for (int i = 0; i < Input::TouchCount(); ++i) {
        Touch touch = Input::GetTouch(i);
        s.seen.push_back(touch.fingerId);
        processTouch(s, touch);
    }
    dropVanished(s);
    processMouse(s);
}

float PointerEvents::DragThreshold() {
    // With the setting missing and a density of 2.5, the threshold is 25 pixels.
    return static_cast<float>(Settings::GetDouble("ui.drag_threshold", kDefaultDragThreshold)) *
           Screen::Density();
}

SceneObject* PointerEvents::Selected() {
    return pointerState().selected.Get();
}

void PointerEvents::SetSelected(SceneObject* object) {
    pointerState().selected = object;
}

const PointerEventData* PointerEvents::Pointer(int pointerId) {
    for (const auto& p : pointerState().pointers) {
        if (p->pointerId == pointerId) {
            return p.get();
        }
    }
    return nullptr;
}

void PointerEvents::logHandlerException(const char* what) {
    Log::Error(std::string("A pointer event handler failed: ") + what);
}

}  // namespace Engine
