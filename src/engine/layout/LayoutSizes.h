#pragma once

#include "engine/layout/ILayoutElement.h"
#include "engine/layout/LayoutPart.h"

namespace Engine {

// Sizes for layout given by hand: minimum, preferred and flexible along each axis (negative for none),
// the priority they are given at, or the rectangle left out of its parent's group altogether. A value
// that is not a number is refused and logged; the last good one stays.
class LayoutSizes : public LayoutPart, public ILayoutElement {
public:
    AxisSizes Along(int axis) const { return axis == 0 ? width_ : height_; }
    void SetAlong(int axis, AxisSizes sizes);
    void SetMinSize(float width, float height);
    void SetPreferredSize(float width, float height);
    void SetFlexible(float width, float height);
    bool IgnoreLayout() const { return ignore_; }
    void SetIgnoreLayout(bool ignore);
    void SetPriority(int priority);

    AxisSizes LayoutSizesAlong(int axis) override { return Along(axis); }
    int LayoutPriority() const override { return priority_; }
    bool IgnoresLayout() const override { return ignore_; }

private:
    AxisSizes width_;
    AxisSizes height_;
    bool ignore_ = false;
    int priority_ = 1;
};

}  // namespace Engine
