#pragma once

#include "engine/layout/ILayoutController.h"
#include "engine/layout/LayoutPart.h"

namespace Engine {

enum class AspectMode {
    None,
    WidthControlsHeight,  // the height follows the width
    HeightControlsWidth,  // the width follows the height
    FitInParent,          // as large as fits inside the parent, centred
    EnvelopeParent,       // as small as covers the parent, centred
};

// Keeps its rectangle at one ratio of width to height. A ratio that is not a positive number is refused
// and logged.
class KeepAspect : public LayoutPart, public ILayoutController {
public:
    AspectMode Mode() const { return mode_; }
    void SetMode(AspectMode mode);
    float AspectRatio() const { return ratio_; }
    void SetAspectRatio(float widthOverHeight);

    void SetLayoutAlong(int axis) override;
    bool LaysOutChildren() const override { return false; }

private:
    void fitParent();

    AspectMode mode_ = AspectMode::None;
    float ratio_ = 1.0f;
};

}  // namespace Engine
