#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/UiMask.h"

namespace Engine {

class Sprite;

// Keeps what lies under the opaque pixels (alpha at least half) of the picture of the image on its own
// object, as that image is stretched over its rectangle: the opaque pixels are gathered into
// rectangles, exact to the picture's pixels, and graphics below are cut to them on the CPU, so masking
// works the same on every drawing device and for touches. Without an image (or a picture) it keeps the
// whole rectangle. Make the image's colour clear to mask without showing the picture.
class PictureMask : public UiMask {
public:
    const std::vector<Rect>& KeptRegions() override;

private:
    void gather(const Sprite& sprite, const Rect& area);

    std::vector<Rect> regions_;
    const Sprite* gatheredSprite_ = nullptr;
    uint64_t gatheredRevision_ = 0;
    Rect gatheredArea_;
};

}  // namespace Engine
