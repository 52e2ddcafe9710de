#pragma once

#include <climits>
#include <functional>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Brevant::UI {

// The base of every row of a recycling list: the data index the row shows now and the row's events.
class ScrollListItemBase : public Engine::Component {
public:
    enum class Listener { OnSelected = 0, OnLongPressed = 1, OnChangeNumber = 2 };
    using ScrollEvent = Engine::Signal<int>;

    int Number = INT_MIN;
    ScrollEvent onSelected;
    ScrollEvent onLongPressed;
    ScrollEvent onUpdateNumber;

    // The handler is given the row's index at the time the event fires, not the event's value, so a
    // handler bound once keeps following the row as it is recycled.
    void AddListener(Listener eventType, std::function<void(int)> func);
    void ListButtonCallBack() { onSelected.Emit(Number); }
    void ListLongPressCallBack() { onLongPressed.Emit(Number); }
    void UpdateItem(int count);

protected:
    void OnDestroy() override;

private:
    ScrollEvent* eventFor(Listener eventType);
};

}  // namespace Brevant::UI
