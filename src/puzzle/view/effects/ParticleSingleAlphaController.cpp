/*
 * Collects the particle systems below its object once at the start, then rewrites their custom
 * data after each frame's updates while alpha is not 1. Systems added after the start are not
 * faded.
 */
#include "puzzle/view/effects/ParticleSingleAlphaController.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

void ParticleSingleAlphaController::OnStart() {
    particleSystemList.clear();
    for (Engine::ParticleEmitter* emitter :
         GetSceneObject()->GetComponentsInChildren<Engine::ParticleEmitter>(true)) {
        // The fade reaches the shader as each particle's vertices' custom value.
        emitter->SetCustomVertexStream(0);
        particleSystemList.emplace_back(emitter);
    }
}

void ParticleSingleAlphaController::OnLateUpdate() {
    if (alpha == 1.0f) {
        return;
    }
    for (const Engine::Ref<Engine::ParticleEmitter>& ref : particleSystemList) {
        // The list outlives a single frame, so an emitter may be gone by now and is skipped.
        Engine::ParticleEmitter* emitter = ref.Get();
        if (!emitter) {
            continue;
        }
        // One buffer serves all emitters in turn; reading first sizes it to the current emitter.
        // An alpha of 0.25 then writes a fade of 0.75.
        emitter->GetCustomParticleData(0, customData);
        for (std::array<float, 4>& entry : customData) {
            entry = {1.0f - alpha, 0.0f, 0.0f, 0.0f};
        }
        emitter->SetCustomParticleData(0, customData);
    }
}
