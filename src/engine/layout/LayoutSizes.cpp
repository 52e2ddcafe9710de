/*
 * Keeps sizes given by hand and asks for a new layout only when a stored value really changes. The
 * paired setters go through SetAlong once per axis, passing the other two stored values back in.
 */
#include "engine/layout/LayoutSizes.h"

#include <cmath>

#include "engine/core/Log.h"

namespace Engine {

void LayoutSizes::SetAlong(int axis, AxisSizes sizes) {
    // One bad value refuses the whole set for this axis, including its good values.
    if (std::isnan(sizes.min) || std::isnan(sizes.preferred) || std::isnan(sizes.flexible) ||
        std::isinf(sizes.min) || std::isinf(sizes.preferred)) {
        Log::Error("Layout sizes refuse a size that is not a finite number: " + Name());
        return;
    }
    AxisSizes& kept = axis == 0 ? width_ : height_;
    // Setting the same sizes every frame therefore costs no layout.
    if (kept.min == sizes.min && kept.preferred == sizes.preferred && kept.flexible == sizes.flexible) {
        return;
    }
    kept = sizes;
    SetDirty();
}

void LayoutSizes::SetMinSize(float width, float height) {
    // The axes are checked separately: a NaN width is refused while a height of 40 still applies.
    SetAlong(0, {width, width_.preferred, width_.flexible});
    SetAlong(1, {height, height_.preferred, height_.flexible});
}

void LayoutSizes::SetPreferredSize(float width, float height) {
    SetAlong(0, {width_.min, width, width_.flexible});
    SetAlong(1, {height_.min, height, height_.flexible});
}

void LayoutSizes::SetFlexible(float width, float height) {
    SetAlong(0, {width_.min, width_.preferred, width});
    SetAlong(1, {height_.min, height_.preferred, height});
}

void LayoutSizes::SetIgnoreLayout(bool ignore) {
    if (ignore != ignore_) {
        ignore_ = ignore;
        SetDirty();
    }
}

void LayoutSizes::SetPriority(int priority) {
    if (priority != priority_) {
        priority_ = priority;
        SetDirty();
    }
}

}  // namespace Engine
