/*
 * Fixes a signed spin speed once at start, then turns the object by it every frame in proportion
 * to the frame's time.
 */
#include "ui/display/TwotoneRotation.h"

#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"

namespace Brevant::UI {

void TwotoneRotation::OnStart() {
    float period = Engine::Random::Float(minTime, maxTime);
    const bool clockwise = rotationDirection == RotationDirection::Right ||
                           (rotationDirection == RotationDirection::Random && Engine::Random::Int(0, 1) == 0);
    // The sign carries the direction: 2 seconds to the right gives 360 / -2 = -180 degrees a
    // second.
    if (clockwise) {
        period = -period;
    }
    // A period of 0 would divide by zero, so it means no spin.
    Axis = period != 0.0f ? Engine::Vec3{0.0f, 0.0f, 360.0f / period} : Engine::Vec3{};
}

void TwotoneRotation::OnUpdate() {
    Engine::Transform* transform = GetTransform();
    transform->SetLocalRotation(transform->LocalRotation() *
                                Engine::Quaternion::Euler(Axis * Engine::Time::DeltaTime()));
}

}  // namespace Brevant::UI
