#pragma once

#include "engine/layout/LayoutPart.h"
#include "engine/loop/Screen.h"

namespace Engine {

// Anchors its rectangle to the screen's safe area, each frame the safe area or the screen changed. Its
// parent's rectangle is taken to cover the whole screen, as a root canvas's does.
class SafeAreaFit : public LayoutPart {
protected:
    void OnLateUpdate() override;

private:
    ScreenRect applied_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace Engine
