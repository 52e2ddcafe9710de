/*
 * Collects the emitters once on creation and fires them together on demand; a start before that
 * finds a count of 0 and emits nothing.
 */
#include "puzzle/view/effects/EffectBlockChain.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::Puzzle {

void EffectBlockChain::OnCreate() {
    effects = GetSceneObject()->GetComponentsInChildren<Engine::ParticleEmitter>(false);
    effectCount = static_cast<int32_t>(effects.size());
}

void EffectBlockChain::StartEfx() {
    for (int32_t i = 0; i < effectCount; ++i) {
        effects[static_cast<size_t>(i)]->Emit(1);
    }
}

}  // namespace Brevant::Scenes::Puzzle
