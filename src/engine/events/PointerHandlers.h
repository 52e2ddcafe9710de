#pragma once

namespace Engine {

struct PointerEventData;

// The pointer events, one interface each, for components on the object hit or on its parents. An
// event goes to the components of the first object, from the one under the pointer up, that has a
// handler for it; enter and exit go to every object between the old and the new one under the pointer.
enum class PointerEventKind {
    Enter,
    Exit,
    Down,
    Up,
    Click,
    InitializeDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Cancel
};

class IPointerEnter {
public:
    static constexpr PointerEventKind kKind = PointerEventKind::Enter;
    virtual ~IPointerEnter() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExit {
public:
    static constexpr PointerEventKind kKind = PointerEventKind::Exit;
    virtual ~IPointerExit() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IPointerDown {
public:
    static constexpr PointerEventKind kKind = PointerEventKind::Down;
    virtual ~IPointerDown() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUp {
public:
    static constexpr PointerEventKind kKind = PointerEventKind::Up;
    virtual ~IPointerUp() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

// A press and a release on the same object with no drag between.
class IPointerClick {
public:
    static constexpr PointerEventKind kKind = PointerEventKind::Click;
    virtual ~IPointerClick() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// At the press, to the object that would take a drag: a scroll area stops gliding here.
class IInitializeDrag {
public:
    static constexpr PointerEventKind kKind = PointerEventKind::InitializeDrag;
    virtual ~IInitializeDrag() = default;
    virtual void OnInitializeDrag(PointerEventData& data) = 0;
};

// Once the pointer moved past the drag threshold.
class IBeginDrag {
public:
    static constexpr PointerEventKind kKind = PointerEventKind::BeginDrag;
    virtual ~IBeginDrag() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

// An object that takes drags has this one; each frame the dragging pointer moved.
class IDrag {
public:
    static constexpr PointerEventKind kKind = PointerEventKind::Drag;
    virtual ~IDrag() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDrag {
public:
    static constexpr PointerEventKind kKind = PointerEventKind::EndDrag;
    virtual ~IEndDrag() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// To the object under the pointer where a drag ends.
class IDrop {
public:
    static constexpr PointerEventKind kKind = PointerEventKind::Drop;
    virtual ~IDrop() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};

// The mouse wheel over the object.
class IScroll {
public:
    static constexpr PointerEventKind kKind = PointerEventKind::Scroll;
    virtual ~IScroll() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

// The system took the touch away (a call came in): no release, no click and no drop follow.
class IPointerCancel {
public:
    static constexpr PointerEventKind kKind = PointerEventKind::Cancel;
    virtual ~IPointerCancel() = default;
    virtual void OnPointerCancel(PointerEventData& data) = 0;
};

// A component that implements handlers for more kinds than it takes: events of a kind it does not take
// pass it by, on to the parents, as if it had no handler for them.
class ISelectiveHandler {
public:
    virtual ~ISelectiveHandler() = default;
    virtual bool Takes(PointerEventKind kind) const = 0;
};

}  // namespace Engine
