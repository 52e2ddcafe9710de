#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleEmitter;
}

namespace Brevant::Scenes::Puzzle {

// An overlay that stays on a piece while the piece keeps an attribute: its particle systems play until
// stopped, and it is moved onto its piece each frame.
class OneShotEffect : public Engine::Component {
public:
    void Play();
    // Stops and clears every particle system.
    void Stop();
    void UpdatePosition(Engine::Vec3 position);

    std::vector<Engine::ParticleEmitter*> effects;

protected:
    void OnCreate() override;

private:
    Engine::Transform* trans = nullptr;
};

}  // namespace Brevant::Scenes::Puzzle
