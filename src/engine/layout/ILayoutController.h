#pragma once

namespace Engine {

// Something on a rectangle that sets sizes and places in the layout pass: a group places its children,
// a fitter its own rectangle. The pass calls every controller of a layout root's subtree, parents first
// and on one rectangle the fitters before the groups, along the horizontal axis and then the vertical.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutAlong(int axis) = 0;
    // A group, whose children's sizes decide its own; a change in a child lays its group out again.
    virtual bool LaysOutChildren() const = 0;
};

}  // namespace Engine
