#pragma once

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/events/PointerEventData.h"
#include "engine/events/PointerHandlers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

// Turns the frame's touches and the mouse into pointer events on what they hit (CanvasHitTest), once a
// frame after the input and the loads: for each finger, enter and exit as it moves between objects,
// down at the press, up at the release and a click when it lifts where it pressed, drag events once it
// moved past the drag threshold (and then no click), a drop where a drag ends and a cancel when the
// touch is taken away; for the hovering mouse, enter, exit and the wheel's scroll. The same runs
// headless on injected input. A press selects the object that took it (none when nothing did).
class PointerEvents {
public:
    static constexpr int kMousePointerId = -1;

    static void Process();

    // In screen pixels: the setting "ui.drag_threshold" (10 when missing), in pixels of a 160-dpi
    // screen, times the screen's density.
    static float DragThreshold();
    static SceneObject* Selected();
    static void SetSelected(SceneObject* object);
    // The pointer's state, none when it was never seen.
    static const PointerEventData* Pointer(int pointerId);

    // Sends an event to the handlers of that kind on `target` itself. Returns whether there were any.
    template <class Handler>
    static bool Execute(SceneObject* target, PointerEventData& data,
                        void (Handler::*method)(PointerEventData&));
    // Sends it to the first object from `target` up that has a handler; returns that object.
    template <class Handler>
    static SceneObject* ExecuteHierarchy(SceneObject* target, PointerEventData& data,
                                         void (Handler::*method)(PointerEventData&));
    // The first object from `target` up that has a handler of that kind.
    template <class Handler>
    static SceneObject* HandlerInHierarchy(SceneObject* target);

private:
    template <class Handler>
    static Handler* handlerIn(Component* component);
    static void logHandlerException(const char* what);
};

template <class Handler>
Handler* PointerEvents::handlerIn(Component* component) {
    auto* handler = dynamic_cast<Handler*>(component);
    if (!handler || !component->IsActiveAndEnabled()) {
        return nullptr;
    }
    if (const auto* selective = dynamic_cast<const ISelectiveHandler*>(component);
        selective && !selective->Takes(Handler::kKind)) {
        return nullptr;
    }
    return handler;
}

template <class Handler>
bool PointerEvents::Execute(SceneObject* target, PointerEventData& data,
                            void (Handler::*method)(PointerEventData&)) {
    if (!target) {
        return false;
    }
    bool handled = false;
    Ref<SceneObject> alive(target);
    // By index: a handler may add components to its object.
    for (size_t i = 0; alive && i < target->Components().size(); ++i) {
        if (Handler* handler = handlerIn<Handler>(target->Components()[i].get())) {
            handled = true;
            try {
                (handler->*method)(data);
            } catch (const std::exception& e) {
                logHandlerException(e.what());
            } catch (...) {
                logHandlerException("unknown error");
            }
        }
    }
    return handled;
}

template <class Handler>
SceneObject* PointerEvents::HandlerInHierarchy(SceneObject* target) {
    for (Transform* t = target ? target->GetTransform() : nullptr; t; t = t->Parent()) {
        for (const auto& c : t->GetSceneObject()->Components()) {
            if (handlerIn<Handler>(c.get())) {
                return t->GetSceneObject();
            }
        }
    }
    return nullptr;
}

template <class Handler>
SceneObject* PointerEvents::ExecuteHierarchy(SceneObject* target, PointerEventData& data,
                                             void (Handler::*method)(PointerEventData&)) {
    SceneObject* handler = HandlerInHierarchy<Handler>(target);
    Execute<Handler>(handler, data, method);
    return handler;
}

}  // namespace Engine
