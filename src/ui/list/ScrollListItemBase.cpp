/*
 * Keeps a recycled row's index and passes it to the handlers of the row's three events.
 */
#include "ui/list/ScrollListItemBase.h"

#include <utility>

namespace Brevant::UI {

void ScrollListItemBase::AddListener(Listener eventType, std::function<void(int)> func) {
    ScrollEvent* event = eventFor(eventType);
    if (!event || !func) {
        return;
    }
    event->Connect([this, func = std::move(func)](int) { func(Number); });
}

void ScrollListItemBase::UpdateItem(int count) {
    // Stored before the event fires, because handlers added through AddListener read Number rather
    // than the emitted value.
    Number = count;
    onUpdateNumber.Emit(Number);
}

void ScrollListItemBase::OnDestroy() {
    // Lets go of the handlers and whatever they captured.
    onSelected = {};
    onLongPressed = {};
    onUpdateNumber = {};
}

ScrollListItemBase::ScrollEvent* ScrollListItemBase::eventFor(Listener eventType) {
    switch (eventType) {
        case Listener::OnSelected:
            return &onSelected;
        case Listener::OnLongPressed:
            return &onLongPressed;
        case Listener::OnChangeNumber:
            return &onUpdateNumber;
    }
    // Reached for a value outside the enum, which AddListener then ignores.
    return nullptr;
}

}  // namespace Brevant::UI
