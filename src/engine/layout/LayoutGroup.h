#pragma once

#include <cstdint>
#include <vector>

#include "engine/layout/ILayoutController.h"
#include "engine/layout/ILayoutElement.h"
#include "engine/layout/LayoutPart.h"
#include "engine/text/TextStyle.h"

namespace Engine {

class LayoutRect;

// Space kept free inside a group's edges, in layout units.
struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
    float Start(int axis) const { return axis == 0 ? left : top; }
    friend bool operator==(const LayoutPadding&, const LayoutPadding&) = default;
};

// Where children that do not fill a group sit in it: the same nine places a text is aligned to.
using LayoutAlignment = TextAlignment;

// Places the active children of its rectangle that take part in layout (a LayoutSizes may leave one
// out), in their order, and tells its own parent how large it would be from theirs. A child is
// fastened to the group's upper left corner. Values that are not numbers, and negative spacing, are
// refused and logged; the last good ones stay.
class LayoutGroup : public LayoutPart, public ILayoutElement, public ILayoutController {
public:
    const LayoutPadding& Padding() const { return padding_; }
    void SetPadding(const LayoutPadding& padding);
    LayoutAlignment ChildAlignment() const { return alignment_; }
    void SetChildAlignment(LayoutAlignment alignment);

    AxisSizes LayoutSizesAlong(int axis) final;
    bool LaysOutChildren() const final { return true; }

protected:
    // Marks what was never worked out.
    static constexpr uint64_t kNever = UINT64_MAX;

    // `pass` is LayoutPass::CurrentPass(), asked once by the caller: what is kept for a round is kept under
    // it.
    virtual AxisSizes calculateAlong(int axis, uint64_t pass) = 0;
    // The group's own sizes, kept for the round, and past it until the group is marked for layout.
    AxisSizes sizesAlong(int axis, uint64_t pass);
    // Whether something worked out in `madeInPass` still holds.
    bool stillHolds(uint64_t madeInPass, uint64_t pass) const;
    // The children that take part, gathered once a layout round (anew outside the pass).
    const std::vector<LayoutRect*>& children(uint64_t pass);
    // How far in from the start edge content of this size (padding left out) begins under the alignment.
    float startOffset(int axis, float requiredWithoutPadding) const;
    float alignmentAlong(int axis) const;
    // The group's own size along an axis.
    float sizeAlong(int axis) const;
    static bool refuse(const char* what, float value);

private:
    LayoutPadding padding_;
    LayoutAlignment alignment_ = LayoutAlignment::UpperLeft;
    std::vector<LayoutRect*> children_;
    uint64_t childrenInPass_ = kNever;
    AxisSizes calculated_[2];
    uint64_t calculatedInPass_[2] = {kNever, kNever};
};

}  // namespace Engine
