/*
 * Derives one side of the rectangle from the other through the ratio, or sizes it against its
 * parent. Each mode acts in at most one of the two axis calls, and the parent modes do nothing
 * without a parent rectangle.
 */
#include "engine/layout/KeepAspect.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/LayoutRect.h"

namespace Engine {

void KeepAspect::SetMode(AspectMode mode) {
    mode_ = mode;
    SetDirty();
}

void KeepAspect::SetAspectRatio(float widthOverHeight) {
    if (!std::isfinite(widthOverHeight) || widthOverHeight <= 0.0f) {
        Log::Error("An aspect ratio must be a positive number: " + Name());
        return;
    }
    ratio_ = widthOverHeight;
    SetDirty();
}

void KeepAspect::SetLayoutAlong(int axis) {
    LayoutRect* rect = Rect();
    switch (mode_) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            // The horizontal call comes first in a pass, so the width read here is already the new
            // one.
            if (axis == LayoutRect::kVertical) {
                rect->DriveSizeAlong(1, rect->Width() / ratio_);
            }
            return;
        case AspectMode::HeightControlsWidth:
            if (axis == LayoutRect::kHorizontal) {
                rect->DriveSizeAlong(0, rect->Height() * ratio_);
            }
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent:
            if (axis == LayoutRect::kHorizontal) {
                fitParent();
            }
            return;
    }
}

// Stretched over the parent, less (or more) along the axis where the parent is too long for the ratio.
void KeepAspect::fitParent() {
    LayoutRect* rect = Rect();
    const LayoutRect* parent = rect->ParentRect();
    if (!parent) {
        return;
    }
    // With the anchors on the parent's corners, the size delta is the difference from the parent's
    // size.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    Vec2 size = parent->Size();
    // For a parent of 400 by 200 and ratio 1, fitting takes 200 off the width and enveloping adds
    // 200 to the height.
    bool parentWider = size.y * ratio_ < size.x;
    Vec2 delta{};
    if (parentWider == (mode_ == AspectMode::FitInParent)) {
        delta.x = size.y * ratio_ - size.x;
    } else {
        delta.y = size.x / ratio_ - size.y;
    }
    rect->SetSizeDelta(delta);
}

}  // namespace Engine
