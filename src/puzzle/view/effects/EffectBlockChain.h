#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class ParticleEmitter;
}

namespace Brevant::Scenes::Puzzle {

// A chain burst: the particle systems of its object and its active children, found when it wakes,
// each emitting one particle on demand.
class EffectBlockChain : public Engine::Component {
public:
    void StartEfx();

    std::vector<Engine::ParticleEmitter*> effects;
    int32_t effectCount = 0;

protected:
    void OnCreate() override;
};

}  // namespace Brevant::Scenes::Puzzle
