#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

// Turns its object about an axis in the world, at a rate that drag wears down, one fixed step at a
// time, without the physics world: a model spun by a finger keeps turning and slows to rest.
class Spinner : public Component {
public:
    // The axis scaled by the rate, in degrees per second.
    Vec3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vec3 degreesPerSecond);
    // Per second: each step keeps 1 / (1 + step * drag) of the rate.
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

protected:
    void OnFixedUpdate() override;

private:
    Vec3 angularVelocity_{};
    float angularDrag_ = 0.05f;
};

}  // namespace Engine
