#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace Engine {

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
// The write is inline: it is the last step of every tween of a transform, every frame.
Vec3 ReadTweened(TweenKind kind, const Transform& transform);
inline void WriteTweened(TweenKind kind, Transform& t, Vec3 value) {
    switch (kind) {
        case TweenKind::WorldPosition:
        case TweenKind::WorldPath:
        case TweenKind::PunchWorldPosition:
            t.SetPosition(value);
            break;
        case TweenKind::Scale:
        case TweenKind::PunchScale:
            t.SetLocalScale(value);
            break;
        case TweenKind::LocalRotation:
        case TweenKind::PunchRotation:
            t.SetLocalEulerAngles(value);
            break;
        case TweenKind::WorldRotation:
            t.SetRotation(Quaternion::Euler(value));
            break;
        default:
            t.SetLocalPosition(value);
            break;
    }
}

}  // namespace Engine
