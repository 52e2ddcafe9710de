#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Brevant::UI {

// Turns the steps of a drag into a swipe direction once they add up to more than a distance along one
// axis; the sum then starts again from 0.
class DragDiscriminator {
public:
    enum class Direction : int32_t { Vertical = 0, Horizontal = 1 };
    enum class ResultDirection : int32_t { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

    DragDiscriminator(Direction direction, float enableDragAmount)
        : directionType(direction), enableDragAmount(enableDragAmount) {}

    ResultDirection Drag(Engine::Vec2 delta);
    void Reset() { accDrag = 0.0f; }

    Direction directionType;
    float enableDragAmount;
    float accDrag = 0.0f;
};

}  // namespace Brevant::UI
