#include "engine/physics/Spinner.h"

#include "engine/loop/Time.h"
#include "engine/physics/ValueCheck.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Below this the spin has come to rest, rather than turning the object by ever smaller amounts for good.
constexpr float kRestingDegreesPerSecond = 1e-3f;

}  // namespace

void Spinner::SetAngularVelocity(Vec3 degreesPerSecond) {
    if (ValueCheck::Finite(Vec2{degreesPerSecond.x, degreesPerSecond.y}, "A spin", this) &&
        ValueCheck::Finite(degreesPerSecond.z, "A spin", this)) {
        angularVelocity_ = degreesPerSecond;
    }
}

void Spinner::SetAngularDrag(float drag) {
    if (ValueCheck::NotNegative(drag, "A spin's drag", this)) {
        angularDrag_ = drag;
    }
}

void Spinner::OnFixedUpdate() {
    const float rate = angularVelocity_.Magnitude();
    if (rate < kRestingDegreesPerSecond) {
        angularVelocity_ = {};
        return;
    }
    const float step = Time::FixedDeltaTime();
    Transform& transform = *GetTransform();
    transform.SetRotation(Quaternion::AngleAxis(rate * step, angularVelocity_) * transform.Rotation());
    angularVelocity_ = angularVelocity_ * (1.0f / (1.0f + step * angularDrag_));
}

}  // namespace Engine
