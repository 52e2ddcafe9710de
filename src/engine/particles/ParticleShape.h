#pragma once

#include "engine/core/Math.h"
#include "engine/core/RandomGenerator.h"
#include "engine/particles/ParticleModules.h"

namespace Engine {

// Where a particle is born in its emitter's local plane, and the way (a unit vector) it sets off.
struct ParticleBirthPlace {
    Vec2 position;
    Vec2 direction;
};

ParticleBirthPlace SampleShape(const ShapeModule& shape, RandomGenerator& random);

}  // namespace Engine
