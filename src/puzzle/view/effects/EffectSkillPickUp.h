#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleEmitter;
}

namespace Brevant::Scenes::Puzzle {

// A chain-level flare that rides on one piece: it takes the looks of the level's two flares, emits, and
// follows its piece until its lifetime runs out.
class EffectSkillPickUp : public Engine::Component {
public:
    // flare1 is emitted only when its own object is active; flare2 always. A missing flare leaves that
    // look as it was and emits nothing of it.
    void Play(const Engine::ParticleEmitter* flare1, const Engine::ParticleEmitter* flare2);
    // Follows the piece and counts down; at 0 it deactivates.
    void UpdatePosition(Engine::Vec3 position, float deltaTime);

    Engine::Ref<Engine::ParticleEmitter> particleFlare1;
    Engine::Ref<Engine::ParticleEmitter> particleFlare2;
    float lifetime = 0.0f;

protected:
    void OnCreate() override;

private:
    void copyLook(const Engine::ParticleEmitter& from, Engine::ParticleEmitter& to);

    Engine::Transform* trans = nullptr;
};

}  // namespace Brevant::Scenes::Puzzle
