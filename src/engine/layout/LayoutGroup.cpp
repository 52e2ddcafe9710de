#include "engine/layout/LayoutGroup.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/layout/LayoutPass.h"
#include "engine/layout/LayoutQuery.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

bool LayoutGroup::refuse(const char* what, float value) {
    if (std::isfinite(value) && value >= 0.0f) {
        return false;
    }
    Log::Error(std::string("A layout group refuses ") + what + " that is negative or not a number");
    return true;
}

void LayoutGroup::SetPadding(const LayoutPadding& padding) {
    if (refuse("padding", padding.left) || refuse("padding", padding.right) ||
        refuse("padding", padding.top) || refuse("padding", padding.bottom) || padding == padding_) {
        return;
    }
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(LayoutAlignment alignment) {
    if (alignment != alignment_) {
        alignment_ = alignment;
        SetDirty();
    }
}

// Within one pass the children's sizes along an axis no longer change once asked for, so the group
// works its own out once.
AxisSizes LayoutGroup::LayoutSizesAlong(int axis) {
    return sizesAlong(axis, LayoutPass::CurrentPass());
}

// What a group worked out holds for the rest of its round, and after it for as long as nothing marked the
// group: a change in a child, in the group or in its size marks it.
bool LayoutGroup::stillHolds(uint64_t madeInPass, uint64_t pass) const {
    if (madeInPass == kNever) {
        return false;
    }
    return (pass != 0 && madeInPass == pass) || !Rect()->NeedsLayout();
}

AxisSizes LayoutGroup::sizesAlong(int axis, uint64_t pass) {
    size_t index = axis == 0 ? 0 : 1;
    if (stillHolds(calculatedInPass_[index], pass)) {
        return calculated_[index];
    }
    AxisSizes sizes = calculateAlong(axis, pass);
    calculated_[index] = sizes;
    calculatedInPass_[index] = pass;
    return sizes;
}

const std::vector<LayoutRect*>& LayoutGroup::children(uint64_t pass) {
    if (stillHolds(childrenInPass_, pass)) {
        return children_;
    }
    childrenInPass_ = pass;
    children_.clear();
    for (Transform* child : GetTransform()->Children()) {
        LayoutRect* rect = child->GetLayoutRect();
        if (rect && rect->Enabled() && child->GetSceneObject()->ActiveSelf() &&
            !LayoutQuery::Ignored(*rect)) {
            children_.push_back(rect);
        }
    }
    return children_;
}

float LayoutGroup::alignmentAlong(int axis) const {
    int index = static_cast<int>(alignment_);
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) * 0.5f;
}

float LayoutGroup::sizeAlong(int axis) const {
    const LayoutRect* rect = Rect();
    return axis == 0 ? rect->Width() : rect->Height();
}

float LayoutGroup::startOffset(int axis, float requiredWithoutPadding) const {
    float required = requiredWithoutPadding + padding_.Along(axis);
    float surplus = sizeAlong(axis) - required;
    return padding_.Start(axis) + surplus * alignmentAlong(axis);
}

}  // namespace Engine
