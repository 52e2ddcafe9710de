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

void WriteTweened(TweenKind kind, Transform& t, Vec3 value) {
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
