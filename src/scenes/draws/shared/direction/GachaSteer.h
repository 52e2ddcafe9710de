#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"
#include "scenes/draws/shared/direction/IGachaTrigger.h"

namespace Brevant::Scenes::Gacha {

// The wheel of the collaboration draws' machine. The player turns it with a finger around its centre
// on the screen; it turns only in its admitted sense, between its two end stops, and reaching the end
// it was set to lets the machine play the result.
class GachaSteer : public Engine::Component,
                   public IGachaTrigger,
                   public Engine::IPointerDown,
                   public Engine::IDrag,
                   public Engine::IPointerUp {
public:
    enum class RotationDirection : std::int32_t { Clockwise = 1, CounterClockwise = 2, EitherDirection = 3 };
    enum class CallbackType : std::int32_t { Never = 0, OverMinAngle = 1, OverMaxAngle = 2, OverMinAndMaxAngle = 3 };
    enum class CallbackCountType : std::int32_t { Once = 0 };

    float minSteeringAngle = -180.0f;
    float maxSteeringAngle = 180.0f;
    RotationDirection rotationDirection = RotationDirection::CounterClockwise;
    CallbackType callbackType = CallbackType::OverMaxAngle;
    CallbackCountType callbackCountType = CallbackCountType::Once;
    // Presses closer to the centre than this, in screen units, do not grab the wheel, and pointer
    // samples that close are let pass: their direction from the centre says nothing.
    float ignoreThreshold = 0.0f;
    Engine::Ref<Engine::Transform> rotateTarget;
    Engine::Vec3 rotateAxis{0.0f, 0.0f, -1.0f};
    Engine::Ref<Engine::LayoutRect> triggeredRect;
    Engine::Ref<Engine::Camera> viewingCamera;

    Engine::Vec2 centerPoint;
    bool isWheelHeld = false;
    bool isEndRotate = false;
    float prevWheelAngle = 0.0f;
    float currentWheelAngle = 0.0f;
    int callbackedCount = 0;
    Engine::Vec2 upVector{0.0f, 1.0f};
    std::function<void()> onTriggered;
    std::function<void(float)> onTriggerMoved;

    // Takes the wheel's centre from its rectangle's corners as the camera sees them (kept as it is
    // without a rectangle).
    void Initialize(std::function<void(float)> onMove, std::function<void()> onEndTrigger) override;
    void EnableTrigger() override { controllable_ = true; }
    bool IsControllable() const override { return controllable_; }
    void SetControllable(bool controllable) override { controllable_ = controllable; }

    // Screen points of the finger.
    void Press(Engine::Vec2 point);
    void Move(Engine::Vec2 point);
    void Release(Engine::Vec2 point);
    // The share of the way to the end the wheel has turned, 0 to 1.
    float MovingRatio() const;
    // Turns the wheel's picture to the wheel's angle.
    void TurnTarget();

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

protected:
    void OnUpdate() override;

private:
    bool has(RotationDirection bit) const;
    // The degrees from the last sample to one at `newAngle` from up, on the right of the centre or not:
    // positive clockwise on the screen.
    float turnTo(float newAngle, bool onRight) const;
    // Whether a turn of that many degrees goes the wheel's admitted way.
    bool admits(float turned) const;
    bool endReached(float angle) const;
    // Whether the point lies far enough from the centre to tell a direction.
    bool outsideThreshold(Engine::Vec2 fromCentre) const;

    bool controllable_ = false;
    // Whether the last sample lay right of the centre.
    bool prevOnRight_ = false;
};

}  // namespace Brevant::Scenes::Gacha
