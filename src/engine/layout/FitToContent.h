#pragma once

#include "engine/layout/ILayoutController.h"
#include "engine/layout/LayoutPart.h"

namespace Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle, along each axis it is asked to, to the minimum or preferred size its layout
// elements give (a group's children, a text, a picture).
class FitToContent : public LayoutPart, public ILayoutController {
public:
    FitMode HorizontalFit() const { return fit_[0]; }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetFit(FitMode horizontal, FitMode vertical);

    void SetLayoutAlong(int axis) override;
    bool LaysOutChildren() const override { return false; }

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Engine
