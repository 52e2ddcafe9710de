/*
 * Resets a transform's local values or replaces one coordinate of its local position. The
 * single-axis setters read the position, change one component and write the whole vector back,
 * which keeps the other two.
 */
#include "foundation/objects/TransformExtensions.h"

void TransformExtensions::SetTransformIdentity(Engine::Transform& transform) {
    transform.SetLocalPosition(Engine::Vec3{});
    transform.SetLocalScale(Engine::Vec3::One());
    transform.SetLocalRotation(Engine::Quaternion::Identity());
}

void TransformExtensions::SetTransformIdentity(Engine::Transform& transform, Engine::Transform* parent) {
    // The reset comes last so that, whatever the change of parent does to the local values, they
    // end at the identity under the new parent.
    transform.SetParent(parent);
    SetTransformIdentity(transform);
}

void TransformExtensions::SetLocalPositionX(Engine::Transform& transform, float x) {
    Engine::Vec3 p = transform.LocalPosition();
    p.x = x;
    transform.SetLocalPosition(p);
}

void TransformExtensions::SetLocalPositionY(Engine::Transform& transform, float y) {
    Engine::Vec3 p = transform.LocalPosition();
    p.y = y;
    transform.SetLocalPosition(p);
}

void TransformExtensions::SetLocalPositionZ(Engine::Transform& transform, float z) {
    Engine::Vec3 p = transform.LocalPosition();
    p.z = z;
    transform.SetLocalPosition(p);
}
