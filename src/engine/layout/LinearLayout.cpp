/*
 * Lays children out one after another along the main axis and each on its own across it. Measuring
 * gathers every child's sizes and totals them for the group; placing reads the same kept sizes and
 * shares out the group's actual size. Both go through childSizesAlong, so within a round they work
 * from the same numbers and in the same child order.
 */
#include "engine/layout/LinearLayout.h"

#include <algorithm>

#include "engine/layout/LayoutPass.h"
#include "engine/layout/LayoutQuery.h"
#include "engine/scene/LayoutRect.h"

namespace Engine {

void LinearLayout::SetSpacing(float spacing) {
    if (refuse("spacing", spacing) || spacing == spacing_) {
        return;
    }
    spacing_ = spacing;
    SetDirty();
}

void LinearLayout::SetControlsChildSize(bool width, bool height) {
    controlSize_[0] = width;
    controlSize_[1] = height;
    SetDirty();
}

void LinearLayout::SetForcesChildExpand(bool width, bool height) {
    forceExpand_[0] = width;
    forceExpand_[1] = height;
    SetDirty();
}

AxisSizes LinearLayout::childSizes(const LayoutRect& child, int axis) const {
    size_t index = axis == 0 ? 0 : 1;
    // A child whose size is not controlled counts with its current size as both minimum and
    // preferred, and never as flexible, even where expansion is forced.
    if (!controlSize_[index]) {
        float own = axis == 0 ? child.Width() : child.Height();
        return {own, own, 0.0f};
    }
    AxisSizes sizes = LayoutQuery::SizesOf(child, axis);
    if (forceExpand_[index]) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

const std::vector<AxisSizes>& LinearLayout::childSizesAlong(int axis, uint64_t pass) {
    size_t index = axis == 0 ? 0 : 1;
    const auto& kids = children(pass);
    // Kept sizes are matched to children by index, so a changed child count makes them useless
    // even within the same round.
    if (stillHolds(sizesInPass_[index], pass) && sizes_[index].size() == kids.size()) {
        return sizes_[index];
    }
    sizesInPass_[index] = pass;
    sizes_[index].clear();
    for (const LayoutRect* child : kids) {
        sizes_[index].push_back(childSizes(*child, axis));
    }
    return sizes_[index];
}

AxisSizes LinearLayout::calculateAlong(int axis, uint64_t pass) {
    float padding = Padding().Along(axis);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    bool across = axis != mainAxis_;
    const auto& all = childSizesAlong(axis, pass);
    for (const AxisSizes& sizes : all) {
        // Across the main axis the most demanding child decides; along it the children add up.
        if (across) {
            totalMin = std::max(totalMin, sizes.min + padding);
            totalPreferred = std::max(totalPreferred, sizes.preferred + padding);
            totalFlexible = std::max(totalFlexible, sizes.flexible);
        } else {
            totalMin += sizes.min + spacing_;
            totalPreferred += sizes.preferred + spacing_;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop added a spacing for every child, one more than there are gaps: three children at
    // spacing 10 added 30, and 20 must remain. Without children nothing was added, so nothing is
    // taken off.
    if (!across && !all.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    return {totalMin, std::max(totalMin, totalPreferred), totalFlexible};
}

void LinearLayout::placeChild(LayoutRect& child, int axis, float position, float size) const {
    if (controlSize_[axis == 0 ? 0 : 1]) {
        child.DriveAlong(axis, position, size);
        return;
    }
    // The child keeps its size and the slack of its slot is split by the alignment: a child of 60
    // in a slot of 100 at alignment 0.5 moves in by 20.
    float own = axis == 0 ? child.Width() : child.Height();
    child.DrivePositionAlong(axis, position + (size - own) * alignmentAlong(axis));
}

void LinearLayout::SetLayoutAlong(int axis) {
    float size = sizeAlong(axis);
    float inner = size - Padding().Along(axis);
    uint64_t pass = LayoutPass::CurrentPass();
    const auto& kids = children(pass);
    const auto& all = childSizesAlong(axis, pass);
    if (axis != mainAxis_) {
        for (size_t i = 0; i < kids.size(); ++i) {
            LayoutRect* child = kids[i];
            const AxisSizes& sizes = all[i];
            // With 180 inside the padding, a child of minimum 50 and preferred 120 gets 120, or
            // the full 180 if it is flexible.
            float space = std::clamp(inner, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            placeChild(*child, axis, startOffset(axis, space), space);
        }
        return;
    }
    AxisSizes total = sizesAlong(axis, pass);
    float position = Padding().Start(axis);
    float perFlexible = 0.0f;
    float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        // Nobody takes the surplus, so the children are aligned as one block; the padding comes
        // off because the total includes it. Otherwise a surplus of 100 over a total flexibility
        // of 2 gives 50 per unit.
        if (total.flexible == 0.0f) {
            position = startOffset(axis, total.preferred - Padding().Along(axis));
        } else {
            perFlexible = surplus / total.flexible;
        }
    }
    float minToPreferred = 0.0f;
    // The guard avoids dividing by zero. Totals of 100 and 200 in a size of 150 give 0.5, so each
    // child gets half its own way from minimum to preferred; below 100 the children stay at their
    // minimum and overflow.
    if (total.min != total.preferred) {
        minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    }
    for (size_t i = 0; i < kids.size(); ++i) {
        LayoutRect* child = kids[i];
        const AxisSizes& sizes = all[i];
        float childSize =
            sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * perFlexible;
        placeChild(*child, axis, position, childSize);
        position += childSize + spacing_;
    }
}

}  // namespace Engine
