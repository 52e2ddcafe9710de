#pragma once

#include <vector>

#include "engine/ui/UiMask.h"

namespace Engine {

// Keeps what lies inside its own rectangle: content scrolled past a viewport's edge is cut off there.
class ClipRect : public UiMask {
public:
    const std::vector<Rect>& KeptRegions() override;

private:
    std::vector<Rect> regions_;
};

}  // namespace Engine
