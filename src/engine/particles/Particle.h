#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

// One live particle, in its emitter's simulation space (the emitter's local plane, or the world).
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float rotation = 0.0f;  // degrees
    float startSize = 1.0f;
    Color startColor;
    float age = 0.0f;
    float lifetime = 1.0f;
    // Custom data written by the game over the emitter's curves, a bit per stream; a new particle has
    // none and follows the curves.
    std::array<std::array<float, 4>, 2> writtenCustom{};
    uint8_t customWritten = 0;
};

}  // namespace Engine
