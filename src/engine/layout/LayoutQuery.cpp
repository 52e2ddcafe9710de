/*
 * Folds what a rectangle's layout elements answer for one axis into a single set of sizes, and
 * reports whether at least one of them opts out of layout.
 */
#include "engine/layout/LayoutQuery.h"

#include <algorithm>
#include <climits>

#include "engine/scene/LayoutRect.h"

namespace Engine {
namespace {

struct Pick {
    float value = 0.0f;
    int priority = INT_MIN;

    // A negative candidate means no value and leaves the pick alone. On equal priority the larger
    // value wins: 50 at priority 1, 80 at 1 and then 20 at 2 leave 20.
    void offer(float candidate, int candidatePriority) {
        if (candidate < 0.0f) {
            return;
        }
        if (candidatePriority > priority || (candidatePriority == priority && candidate > value)) {
            value = candidate;
            priority = candidatePriority;
        }
    }
};

}  // namespace

AxisSizes LayoutQuery::SizesOf(const LayoutRect& rect, int axis) {
    const auto& elements = rect.LayoutElements();
    // With one element the priority cannot matter, so negatives just become 0, as the picks below
    // would leave them.
    if (elements.size() == 1) {
        AxisSizes only = elements.front()->LayoutSizesAlong(axis);
        float min = std::max(only.min, 0.0f);
        return {min, std::max(min, only.preferred), std::max(only.flexible, 0.0f)};
    }
    Pick min;
    Pick preferred;
    Pick flexible;
    for (ILayoutElement* element : rect.LayoutElements()) {
        AxisSizes sizes = element->LayoutSizesAlong(axis);
        int priority = element->LayoutPriority();
        min.offer(sizes.min, priority);
        preferred.offer(sizes.preferred, priority);
        flexible.offer(sizes.flexible, priority);
    }
    // The two may come from different elements: a minimum of 100 beside a preferred 60 gives 100.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

bool LayoutQuery::Ignored(const LayoutRect& rect) {
    const auto& elements = rect.LayoutElements();
    return std::any_of(elements.begin(), elements.end(),
                       [](const ILayoutElement* e) { return e->IgnoresLayout(); });
}

}  // namespace Engine
