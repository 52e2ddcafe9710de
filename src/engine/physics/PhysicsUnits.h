#pragma once

#include <box2d/b2_math.h>

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace Engine {

// The game measures in world units (about a pixel) and degrees, Box2D in metres and radians; this is
// the one place the two meet. Bodies turn about z only.
struct PhysicsUnits {
    float pixelsPerMetre = 100.0f;

    b2Vec2 ToMetres(Vec2 v) const { return {v.x / pixelsPerMetre, v.y / pixelsPerMetre}; }
    float ToMetres(float length) const { return length / pixelsPerMetre; }
    Vec2 ToUnits(b2Vec2 v) const { return {v.x * pixelsPerMetre, v.y * pixelsPerMetre}; }
    float ToUnits(float metres) const { return metres * pixelsPerMetre; }

    static float ToRadians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180.0f); }
    static float ToDegrees(float radians) { return radians * (180.0f / std::numbers::pi_v<float>); }

    // The turn about z of a rotation, in radians.
    static float ZAngle(Quaternion rotation) { return ToRadians(rotation.EulerAngles().z); }
    static Quaternion ZRotation(float radians) {
        return {0.0f, 0.0f, std::sin(radians * 0.5f), std::cos(radians * 0.5f)};
    }
};

}  // namespace Engine
