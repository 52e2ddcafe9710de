#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

class Transform;

// What a tween writes.
enum class TweenKind : uint8_t {
    Float,
    Vector,
    Colour,
    LocalPosition,
    WorldPosition,
    LocalPath,
    WorldPath,
    Scale,
    LocalRotation,
    WorldRotation,
    ObjectColor,
    PunchLocalPosition,
    PunchWorldPosition,
    PunchScale,
    PunchRotation,
};

// The transform value a kind of tween reads and writes: a position, the local scale or Euler angles.
Vec3 ReadTweened(TweenKind kind, const Transform& transform);
void WriteTweened(TweenKind kind, Transform& transform, Vec3 value);

}  // namespace Engine
