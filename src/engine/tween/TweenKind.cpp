/*
 * Reads the transform value that belongs to a tween kind; its cases must group the kinds as
 * WriteTweened does, or a tween would start from a different value than the one it writes.
 */
#include "engine/tween/TweenKind.h"

#include "engine/scene/Transform.h"

namespace Engine {

Vec3 ReadTweened(TweenKind kind, const Transform& t) {
    switch (kind) {
        case TweenKind::WorldPosition:
        case TweenKind::WorldPath:
        case TweenKind::PunchWorldPosition:
            return t.Position();
        case TweenKind::Scale:
        case TweenKind::PunchScale:
            return t.LocalScale();
        case TweenKind::LocalRotation:
        case TweenKind::PunchRotation:
            return t.LocalEulerAngles();
        case TweenKind::WorldRotation:
            return t.Rotation().EulerAngles();
        default:
            return t.LocalPosition();
    }
}

}  // namespace Engine
