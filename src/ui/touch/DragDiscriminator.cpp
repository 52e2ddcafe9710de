/*
 * Sums the steps of a drag along one axis and answers with a direction on the step that carries
 * the sum past the threshold.
 */
#include "ui/touch/DragDiscriminator.h"

#include <cmath>

namespace Brevant::UI {

DragDiscriminator::ResultDirection DragDiscriminator::Drag(Engine::Vec2 delta) {
    if (directionType != Direction::Vertical && directionType != Direction::Horizontal) {
        return ResultDirection::None;
    }
    const bool vertical = directionType == Direction::Vertical;
    accDrag += vertical ? delta.y : delta.x;
    // The threshold itself does not count: at 10, steps of 6 and 4 give None, and a further 1
    // makes 11 and answers.
    if (std::abs(accDrag) <= enableDragAmount) {
        return ResultDirection::None;
    }
    const bool positive = accDrag > 0.0f;
    accDrag = 0.0f;
    if (vertical) {
        return positive ? ResultDirection::Up : ResultDirection::Down;
    }
    return positive ? ResultDirection::Right : ResultDirection::Left;
}

}  // namespace Brevant::UI
