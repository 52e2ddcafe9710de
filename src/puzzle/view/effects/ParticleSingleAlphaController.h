#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleEmitter;
}

// Fades only its own particles: late in each frame it writes 1 - alpha into the first custom data
// channel of every live particle of the particle systems of its object and children, which those
// systems send with their vertices from its start (for ParticleFadeShader to read). At alpha 1 it
// leaves the particles alone, so the last fade written stays on those alive.
class ParticleSingleAlphaController : public Engine::Component {
public:
    // Written by the animation.
    float alpha = 1.0f;

    const std::vector<Engine::Ref<Engine::ParticleEmitter>>& ParticleSystems() const {
        return particleSystemList;
    }

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    std::vector<std::array<float, 4>> customData;
    std::vector<Engine::Ref<Engine::ParticleEmitter>> particleSystemList;
};
