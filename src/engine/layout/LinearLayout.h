#pragma once

#include <cstdint>
#include <vector>

#include "engine/layout/LayoutGroup.h"

namespace Engine {

// Children side by side along one axis, `spacing` apart. A group that controls its children's size along
// an axis gives each its size from its layout sizes (between its minimum and preferred as space allows,
// plus its share of what is left by flexibility); one that does not only places them and keeps their own
// sizes. Forced expansion counts every child as flexible by at least 1.
class LinearLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool ControlsChildSize(int axis) const { return controlSize_[axis == 0 ? 0 : 1]; }
    void SetControlsChildSize(bool width, bool height);
    bool ForcesChildExpand(int axis) const { return forceExpand_[axis == 0 ? 0 : 1]; }
    void SetForcesChildExpand(bool width, bool height);

    void SetLayoutAlong(int axis) override;

protected:
    explicit LinearLayout(int mainAxis) : mainAxis_(mainAxis) {}

    AxisSizes calculateAlong(int axis, uint64_t pass) override;

private:
    AxisSizes childSizes(const LayoutRect& child, int axis) const;
    // Every child's sizes along the axis, kept for the layout round.
    const std::vector<AxisSizes>& childSizesAlong(int axis, uint64_t pass);
    void placeChild(LayoutRect& child, int axis, float position, float size) const;

    int mainAxis_;
    float spacing_ = 0.0f;
    bool controlSize_[2] = {true, true};
    bool forceExpand_[2] = {true, true};
    std::vector<AxisSizes> sizes_[2];
    uint64_t sizesInPass_[2] = {kNever, kNever};
};

}  // namespace Engine
