/*
 * Publishes 1 - alpha as the global fade, so an alpha of 0.25 gives 0.75, and writes only on a
 * change. Disabling resets the fade to 0, which leaves other particles fully visible.
 */
#include "puzzle/view/effects/ParticleAlphaController.h"

#include "engine/render/Shader.h"

namespace {

constexpr const char* kGlobalParticleAlpha = "_GlobalParticleAlpha";

}  // namespace

void ParticleAlphaController::OnCreate() {
    Engine::Shader::SetGlobalFloat(kGlobalParticleAlpha, 1.0f - alpha);
    oldAlpha = alpha;
    enableUpdate_ = true;
}

void ParticleAlphaController::OnUpdate() {
    // oldAlpha stands still while updates are off, so a change made meanwhile is published once
    // they are on again.
    if (!enableUpdate_ || alpha == oldAlpha) {
        return;
    }
    oldAlpha = alpha;
    Engine::Shader::SetGlobalFloat(kGlobalParticleAlpha, 1.0f - alpha);
}

void ParticleAlphaController::OnDisable() {
    Engine::Shader::SetGlobalFloat(kGlobalParticleAlpha, 0.0f);
}
