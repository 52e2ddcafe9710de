#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/FramePlacement.h"

namespace Engine {

// Limits what is drawn and touched of the graphics below its object to what it keeps: parts of its own
// rectangle. Masks nest: a graphic shows only what every mask above it keeps.
class UiMask : public Component {
public:
    // Rectangles in the mask's own units; nothing of a graphic outside all of them is drawn.
    virtual const std::vector<Rect>& KeptRegions() = 0;
    bool KeepsWorldPoint(Vec2 world, uint64_t epoch);

    UiMask* ParentMask() const { return parent_; }
    const Affine2D& Placement(uint64_t epoch) { return placement_.World(GetTransform(), epoch); }
    const Affine2D& InversePlacement(uint64_t epoch) { return placement_.Inverse(GetTransform(), epoch); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class GraphicRegistry;

    UiMask* parent_ = nullptr;
    FramePlacement placement_;
};

}  // namespace Engine
