#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Brevant::UI {

// A spinning decoration: one full turn about z every period, a period picked at start between minTime
// and maxTime seconds; Left turns counter-clockwise, Right clockwise, Random either.
class TwotoneRotation : public Engine::Component {
public:
    enum class RotationDirection { Left = 0, Right = 1, Random = 2 };

    float minTime = 1.0f;
    float maxTime = 2.0f;
    RotationDirection rotationDirection = RotationDirection::Random;
    // Degrees a second about each of the object's own axes; set at start.
    Engine::Vec3 Axis;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Brevant::UI
