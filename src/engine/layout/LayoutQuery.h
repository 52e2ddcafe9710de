#pragma once

#include "engine/layout/ILayoutElement.h"

namespace Engine {

class LayoutRect;

// What a rectangle's layout elements ask for, combined: each value from the element of the highest
// priority that gives one, else 0; the preferred size is at least the minimum.
class LayoutQuery {
public:
    static AxisSizes SizesOf(const LayoutRect& rect, int axis);
    static bool Ignored(const LayoutRect& rect);
};

}  // namespace Engine
