#include "engine/events/EventRelay.h"

namespace Engine {

void EventRelay::On(PointerEventKind kind, Callback callback) {
    callbacks_[static_cast<size_t>(kind)] = std::move(callback);
}

bool EventRelay::Takes(PointerEventKind kind) const {
    return static_cast<bool>(callbacks_[static_cast<size_t>(kind)]);
}

// The pointer events' sender catches and logs what a callback throws.
void EventRelay::forward(PointerEventKind kind, PointerEventData& data) {
    const Callback& callback = callbacks_[static_cast<size_t>(kind)];
    if (callback) {
        callback(data);
    }
}

}  // namespace Engine
