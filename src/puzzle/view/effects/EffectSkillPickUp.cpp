/*
 * Plays a borrowed flare on a moving piece. Play copies the looks of the given flares onto the
 * effect's own two emitters, emits one particle from each that qualifies and activates the object.
 * The caller then drives UpdatePosition, which spends the lifetime that copyLook set and switches
 * the object off.
 */
#include "puzzle/view/effects/EffectSkillPickUp.h"

#include <algorithm>

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Brevant::Scenes::Puzzle {

void EffectSkillPickUp::OnCreate() {
    trans = GetTransform();
}

// The cycle's length and its clock stay the effect's own: only the particles' look is the level's.
void EffectSkillPickUp::copyLook(const Engine::ParticleEmitter& from, Engine::ParticleEmitter& to) {
    const Engine::MainModule& source = from.Main();
    // Main() is taken as a copy, edited and written back whole, so the fields not assigned here
    // keep the values of `to`.
    Engine::MainModule main = to.Main();
    main.gravityModifier = source.gravityModifier;
    main.looping = source.looping;
    main.maxParticles = source.maxParticles;
    main.playOnAwake = source.playOnAwake;
    main.simulationSpace = source.simulationSpace;
    main.simulationSpeed = source.simulationSpeed;
    main.startColor = source.startColor;
    main.startDelay = source.startDelay;
    main.startLifetime = source.startLifetime;
    main.startRotation = source.startRotation;
    main.startSize = source.startSize;
    main.startSpeed = source.startSpeed;
    to.SetMain(main);
    to.SetTextureSheet(from.TextureSheet());
    to.SetColorOverLifetime(from.ColorOverLifetime());
    // The longest look decides how long the effect follows its piece: with 0.5 left and flares of
    // 0.3 and 0.8, lifetime becomes 0.8. A replay never shortens what is left.
    lifetime = std::max(lifetime, source.startLifetime.max);
}

void EffectSkillPickUp::Play(const Engine::ParticleEmitter* flare1, const Engine::ParticleEmitter* flare2) {
    Engine::ParticleEmitter* own1 = particleFlare1.Get();
    Engine::ParticleEmitter* own2 = particleFlare2.Get();
    for (Engine::ParticleEmitter* own : {own1, own2}) {
        if (own) {
            own->Stop();
        }
    }
    if (own1 && flare1) {
        copyLook(*flare1, *own1);
    }
    if (own2 && flare2) {
        copyLook(*flare2, *own2);
    }
    if (own1 && flare1 && flare1->GetSceneObject()->ActiveSelf()) {
        own1->Emit(1);
    }
    if (own2 && flare2) {
        own2->Emit(1);
    }
    GetSceneObject()->SetActive(true);
}

void EffectSkillPickUp::UpdatePosition(Engine::Vec3 position, float deltaTime) {
    // The check comes before the countdown, so the object goes off one call after the time is
    // spent: 0.1 at steps of 0.06 gives 0.04, then -0.02, and the third call deactivates.
    if (lifetime <= 0.0f) {
        lifetime = 0.0f;
        GetSceneObject()->SetActive(false);
        return;
    }
    trans->SetPosition(position);
    lifetime -= deltaTime;
}

}  // namespace Brevant::Scenes::Puzzle
