/*
 * Asks the layout query for its own rectangle's sizes and drives the chosen one, minimum or
 * preferred, one axis per call; an unconstrained axis is left alone.
 */
#include "engine/layout/FitToContent.h"

#include "engine/layout/LayoutQuery.h"
#include "engine/scene/LayoutRect.h"

namespace Engine {

void FitToContent::SetFit(FitMode horizontal, FitMode vertical) {
    fit_[0] = horizontal;
    fit_[1] = vertical;
    SetDirty();
}

void FitToContent::SetLayoutAlong(int axis) {
    FitMode fit = fit_[axis == 0 ? 0 : 1];
    if (fit == FitMode::Unconstrained) {
        return;
    }
    AxisSizes sizes = LayoutQuery::SizesOf(*Rect(), axis);
    Rect()->DriveSizeAlong(axis, fit == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace Engine
