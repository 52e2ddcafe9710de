/*
 * Turns a shape module and draws from the caller's generator into one particle's starting point
 * and direction, so how many draws a shape takes, and their order, decides what a repeated seed
 * gives.
 */
#include "engine/particles/ParticleShape.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kShapeRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

Vec2 unitAt(float degrees) {
    const float radians = degrees * kShapeRadiansPerDegree;
    return {std::cos(radians), std::sin(radians)};
}

Vec2 anyWay(RandomGenerator& random) {
    return unitAt(random.Float(0.0f, 360.0f));
}

}  // namespace

ParticleBirthPlace SampleShape(const ShapeModule& shape, RandomGenerator& random) {
    // Straight up from the middle: what a disabled shape returns without a draw, and the direction
    // that boxes and edges keep.
    ParticleBirthPlace place{{0.0f, 0.0f}, {0.0f, 1.0f}};
    if (!shape.enabled) {
        return place;
    }
    switch (shape.shape) {
        case ParticleShapeKind::Point:
            place.direction = anyWay(random);
            break;
        case ParticleShapeKind::Circle: {
            // With radius 2, a draw of 0.25 reaches 2 * 0.5 = 1, and the disc within 1 holds a
            // quarter of the area.
            const Vec2 out = unitAt(random.Float(0.0f, shape.arc));
            // Even over the disc: the distance out goes as the root of an even draw.
            const float reach = shape.emitFromEdge
                                    ? shape.radius
                                    : shape.radius * std::sqrt(static_cast<float>(random.Value()));
            place.position = out * reach;
            place.direction = out;
            break;
        }
        case ParticleShapeKind::Cone: {
            const float across = random.Float(-1.0f, 1.0f);
            place.position = {across * shape.radius, 0.0f};
            // The draw that set the place also sets the tilt, so particles fan out: with angle 25,
            // across 1 leaves the right end at 65 degrees and -1 the left end at 115.
            place.direction = unitAt(90.0f - across * shape.angle);
            break;
        }
        case ParticleShapeKind::Box:
            place.position = {random.Float(-0.5f, 0.5f) * shape.boxSize.x,
                              random.Float(-0.5f, 0.5f) * shape.boxSize.y};
            break;
        case ParticleShapeKind::Edge:
            place.position = {random.Float(-shape.radius, shape.radius), 0.0f};
            break;
    }
    // Comes after the switch so that it replaces the shape's direction while the position stays.
    if (shape.randomDirection) {
        place.direction = anyWay(random);
    }
    return place;
}

}  // namespace Engine
