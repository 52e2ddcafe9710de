/*
 * Routes the pointer events into one table of callbacks indexed by event kind. Each handler
 * override passes its kind to forward, which runs the callback in that slot, and Takes reads the
 * same table, so setting a callback is all it takes to receive a kind. Because the class
 * implements every handler interface, a cast to any of them succeeds; the answer from Takes is
 * what lets an event go past it.
 */
#pragma once

#include <array>
#include <functional>

#include "engine/events/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {

// Forwards the pointer events of its object to callbacks set by kind. It takes only the kinds it has a
// callback for: the others go on to the parents as if it were not there.
class EventRelay : public Component,
                   public ISelectiveHandler,
                   public IPointerEnter,
                   public IPointerExit,
                   public IPointerDown,
                   public IPointerUp,
                   public IPointerClick,
                   public IInitializeDrag,
                   public IBeginDrag,
                   public IDrag,
                   public IEndDrag,
                   public IDrop,
                   public IScroll,
                   public IPointerCancel {
public:
    using Callback = std::function<void(PointerEventData&)>;

    // A null callback stops forwarding that kind.
    void On(PointerEventKind kind, Callback callback);
    // PointerEvents asks this once its cast to a handler has succeeded. Without a Drag callback,
    // for example, the search for a drag handler passes this component by.
    bool Takes(PointerEventKind kind) const override;

    void OnPointerEnter(PointerEventData& data) override { forward(PointerEventKind::Enter, data); }
    void OnPointerExit(PointerEventData& data) override { forward(PointerEventKind::Exit, data); }
    void OnPointerDown(PointerEventData& data) override { forward(PointerEventKind::Down, data); }
    void OnPointerUp(PointerEventData& data) override { forward(PointerEventKind::Up, data); }
    void OnPointerClick(PointerEventData& data) override { forward(PointerEventKind::Click, data); }
    void OnInitializeDrag(PointerEventData& data) override {
        forward(PointerEventKind::InitializeDrag, data);
    }
    void OnBeginDrag(PointerEventData& data) override { forward(PointerEventKind::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { forward(PointerEventKind::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { forward(PointerEventKind::EndDrag, data); }
    void OnDrop(PointerEventData& data) override { forward(PointerEventKind::Drop, data); }
    void OnScroll(PointerEventData& data) override { forward(PointerEventKind::Scroll, data); }
    void OnPointerCancel(PointerEventData& data) override { forward(PointerEventKind::Cancel, data); }

private:
    // Cancel is the last kind, with value 11, which gives 12 slots. A kind added after it would
    // index past the array unless this line follows.
    static constexpr size_t kKinds = static_cast<size_t>(PointerEventKind::Cancel) + 1;

    void forward(PointerEventKind kind, PointerEventData& data);

    // An empty function marks a kind that is not taken.
    std::array<Callback, kKinds> callbacks_;
};

}  // namespace Engine
