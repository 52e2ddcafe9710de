/*
 * Pointer events become screen points measured from the wheel's centre: a press stores the
 * starting angle, each move adds the signed turn since the last sample, and a release makes one
 * last move. Angles are kept as 0 to 180 degrees from up plus a flag for the right side, from
 * which turnTo rebuilds the sign. The frame update turns the picture while the wheel is held and
 * controllable.
 */
#include "scenes/draws/shared/direction/GachaSteer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/events/PointerEventData.h"

namespace Brevant::Scenes::Gacha {
namespace {

// The angle between two directions, 0 to 180 degrees.
float unsignedAngle(Engine::Vec2 a, Engine::Vec2 b) {
    const float lengths = a.Magnitude() * b.Magnitude();
    // A vector of no length has no direction, and dividing by it would spoil the angle.
    if (lengths <= 0.0f) return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos returns NaN.
    const float cosine = std::clamp(Engine::Vec2::Dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

void GachaSteer::Initialize(std::function<void(float)> onMove, std::function<void()> onEndTrigger) {
    if (auto* rect = triggeredRect.Get()) {
        const auto corners = rect->WorldCorners();
        const Engine::Camera* camera = viewingCamera.Get();
        auto toScreen = [camera](Engine::Vec3 world) {
            // Without a camera the world position is used as the screen position.
            const Engine::Vec3 screen = camera ? camera->WorldToScreenPoint(world) : world;
            return Engine::Vec2{screen.x, screen.y};
        };
        centerPoint = Engine::Vec2::Lerp(toScreen(corners[0]), toScreen(corners[2]), 0.5f);
    }
    controllable_ = false;
    onTriggerMoved = std::move(onMove);
    onTriggered = std::move(onEndTrigger);
}

bool GachaSteer::has(RotationDirection bit) const {
    return (static_cast<std::int32_t>(rotationDirection) & static_cast<std::int32_t>(bit)) != 0;
}

bool GachaSteer::outsideThreshold(Engine::Vec2 fromCentre) const {
    const float squared = Engine::Vec2::Dot(fromCentre, fromCentre);
    // The first test keeps the exact centre out even when the threshold is 0; comparing squares
    // saves a root.
    return squared > 0.0f && squared >= ignoreThreshold * ignoreThreshold;
}

void GachaSteer::Press(Engine::Vec2 point) {
    if (!controllable_) return;
    const Engine::Vec2 d = point - centerPoint;
    if (!outsideThreshold(d)) return;
    isWheelHeld = true;
    prevWheelAngle = unsignedAngle({0.0f, 1.0f}, d);
    prevOnRight_ = d.x > 0.0f;
}

// On one side the plain difference is enough: on the right 30 to 40 is +10, on the left 40 to 30
// is also +10, since the angle shrinks towards the top there.
float GachaSteer::turnTo(float newAngle, bool onRight) const {
    if (onRight == prevOnRight_) return onRight ? newAngle - prevWheelAngle : prevWheelAngle - newAngle;
    // The finger crossed the vertical through the centre, where the angle from up alone cannot tell a
    // step across it from no step at all: over the top, or under the bottom.
    const float overTop = prevWheelAngle + newAngle;
    // The shorter way round is taken. From 10 on the left to 15 on the right is +25 over the top;
    // from 170 on the right to 175 on the left sums to 345, so it is +15 under the bottom.
    if (overTop <= 180.0f) return onRight ? overTop : -overTop;
    const float underBottom = 360.0f - overTop;
    return onRight ? -underBottom : underBottom;
}

// CounterClockwise lets positive turns pass and Clockwise negative ones, which agrees with
// MovingRatio measuring CounterClockwise towards maxSteeringAngle. A turn of 0 passes either way.
bool GachaSteer::admits(float turned) const {
    if (rotationDirection == RotationDirection::EitherDirection) return true;
    if (has(RotationDirection::Clockwise) && turned > 0.0f) return false;
    if (has(RotationDirection::CounterClockwise) && turned < 0.0f) return false;
    return true;
}

bool GachaSteer::endReached(float angle) const {
    switch (callbackType) {
        case CallbackType::OverMinAngle: return angle <= minSteeringAngle;
        case CallbackType::OverMaxAngle: return angle >= maxSteeringAngle;
        case CallbackType::OverMinAndMaxAngle: return angle <= minSteeringAngle || angle >= maxSteeringAngle;
        case CallbackType::Never: return false;
    }
    return false;
}

float GachaSteer::MovingRatio() const {
    const float end = has(RotationDirection::CounterClockwise) ? maxSteeringAngle : minSteeringAngle;
    // An end at 0 leaves no way to measure and would divide by zero. Otherwise 45 of 180 gives
    // 0.25, as does -45 of -180.
    if (end == 0.0f) return 0.0f;
    return std::clamp(currentWheelAngle / end, 0.0f, 1.0f);
}

void GachaSteer::Move(Engine::Vec2 point) {
    if (!isWheelHeld || !controllable_) return;
    const Engine::Vec2 fromCentre = point - centerPoint;
    if (!outsideThreshold(fromCentre)) return;
    const Engine::Vec2 d = fromCentre.Normalized();
    const float newAngle = unsignedAngle(upVector, d);
    const float cross = d.y * upVector.x - d.x * upVector.y;
    // With up at (0, 1) the cross product is -d.x, so it is negative on the right.
    const bool onRight = cross < 0.0f;
    const float turned = turnTo(newAngle, onRight);
    if (admits(turned)) currentWheelAngle += turned;
    if (onTriggerMoved) onTriggerMoved(MovingRatio());
    if (endReached(currentWheelAngle)) {
        // The count rises with each sample taken at the stop, but only the first one fires the end
        // action.
        const bool first = callbackedCount == 0;
        ++callbackedCount;
        if (first && callbackCountType == CallbackCountType::Once && onTriggered) onTriggered();
    }
    // Overshoot is dropped, so a turn back from the stop shows at once instead of first using up
    // the excess.
    currentWheelAngle = std::clamp(currentWheelAngle, minSteeringAngle, maxSteeringAngle);
    // Stored even when the turn was refused, so the next turn is measured from where the finger is
    // now.
    prevWheelAngle = newAngle;
    prevOnRight_ = onRight;
}

void GachaSteer::Release(Engine::Vec2 point) {
    // Must come before the wheel is let go, because Move ignores points while it is not held.
    Move(point);
    isWheelHeld = false;
}

void GachaSteer::TurnTarget() {
    if (auto* target = rotateTarget.Get()) {
        target->SetLocalRotation(Engine::Quaternion::AngleAxis(currentWheelAngle, rotateAxis));
    }
}

void GachaSteer::OnPointerDown(Engine::PointerEventData& data) { Press(data.position); }
void GachaSteer::OnDrag(Engine::PointerEventData& data) { Move(data.position); }
void GachaSteer::OnPointerUp(Engine::PointerEventData& data) { Release(data.position); }

void GachaSteer::OnUpdate() {
    if (controllable_ && isWheelHeld) TurnTarget();
}

}  // namespace Brevant::Scenes::Gacha
