#pragma once

namespace Engine {

// What a rectangle asks for along one axis in a layout: the least it can take, what it would like,
// and its share of the space left over. A negative value says nothing, and another element (or the
// default of 0) decides.
struct AxisSizes {
    float min = -1.0f;
    float preferred = -1.0f;
    float flexible = -1.0f;
};

// Something on a rectangle that tells layout groups and fitters how large it would be: explicit
// sizes, a picture's own size, a text's size, a group's children. Of several on one rectangle, the
// one of the highest priority that says something decides each value; of equal priority, the largest.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Along the vertical axis an element may read its rectangle's width, which the layout has set by
    // then.
    virtual AxisSizes LayoutSizesAlong(int axis) = 0;
    virtual int LayoutPriority() const { return 1; }
    // Left out of its parent's layout group altogether.
    virtual bool IgnoresLayout() const { return false; }
};

}  // namespace Engine
