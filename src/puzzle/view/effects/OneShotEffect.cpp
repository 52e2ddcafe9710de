/*
 * Plays and stops a set of particle systems as one and moves them together by moving their object.
 * Every entry of `effects` must be a valid pointer, since each is used unchecked.
 */
#include "puzzle/view/effects/OneShotEffect.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Transform.h"

namespace Brevant::Scenes::Puzzle {

void OneShotEffect::OnCreate() {
    trans = GetTransform();
}

void OneShotEffect::Play() {
    for (Engine::ParticleEmitter* effect : effects) {
        effect->Play(true);
    }
}

void OneShotEffect::Stop() {
    for (Engine::ParticleEmitter* effect : effects) {
        effect->Stop(true);
        effect->Clear(true);
    }
}

void OneShotEffect::UpdatePosition(Engine::Vec3 position) {
    trans->SetPosition(position);
}

}  // namespace Brevant::Scenes::Puzzle
