/*
 * Holds what skill effects share: placing the object, freezing its moving parts and ending it.
 * collectParticleSystems() has to run before the first pauseParts(), which only reaches the
 * emitters in that list. finish() either resets the object for another play or destroys it,
 * depending on dontDestroy_.
 */
#include "puzzle/view/effects/SkillEffectBase.h"

#include "engine/animation/StateAnimator.h"
#include "engine/animation/TrackAnimator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/extensions/ActionExtension.h"
#include "puzzle/view/effects/SkillAnimController.h"

namespace Brevant::Scenes::Puzzle {

void SkillEffectBase::collectParticleSystems() {
    // A second collection could record sub-emitters that a pause has switched off as off for good,
    // so the first result is kept.
    if (!particleSystems.empty()) {
        return;
    }
    for (Engine::ParticleEmitter* emitter :
         GetSceneObject()->GetComponentsInChildren<Engine::ParticleEmitter>(true)) {
        particleSystems.emplace_back(emitter, emitter->SubEmitters().enabled);
    }
}

void SkillEffectBase::pauseParts(bool isResume, SkillAnimController& controller) {
    _isPause = !isResume;
    const float speed = isResume ? 1.0f : 0.0f;
    if (Engine::StateAnimator* animator = controller.Animator()) {
        animator->SetEnabled(isResume);
        animator->SetSpeed(speed);
    }
    for (Engine::TrackAnimator* skeleton : GetSceneObject()->GetComponentsInChildren<Engine::TrackAnimator>()) {
        skeleton->SetEnabled(isResume);
    }
    for (auto& [ref, subEmittersWereOn] : particleSystems) {
        Engine::ParticleEmitter* emitter = ref.Get();
        if (!emitter) {
            continue;
        }
        Engine::MainModule main = emitter->Main();
        main.simulationSpeed = speed;
        emitter->SetMain(main);
        Engine::SubEmittersModule subEmitters = emitter->SubEmitters();
        // Resuming restores the recorded setting: sub-emitters that were off when collected stay
        // off, the others come back on.
        subEmitters.enabled = isResume && subEmittersWereOn;
        emitter->SetSubEmitters(subEmitters);
    }
}

void SkillEffectBase::attach(Engine::Transform* parent, Engine::Vec3 localPosition) const {
    Engine::Transform* own = GetTransform();
    own->SetParent(parent, true);
    // The local position is relative to the new parent, so it has to be set after SetParent.
    own->SetLocalPosition(localPosition);
}

void SkillEffectBase::finish(SkillAnimController& controller) {
    // The end action runs while the object is still active and unreset, whether it is then kept or
    // destroyed.
    Extensions::ActionExtension::SafeCall(_didAction);
    // Lowered so that the same end is not reported by a later update.
    controller.endFlag = false;
    if (dontDestroy_) {
        // Only the flag is cleared here; the animators and emitters are not touched, as the effect
        // reaches its end unpaused.
        _isPause = false;
        controller.spineResetFlag();
        GetSceneObject()->SetActive(false);
        return;
    }
    _didAction = nullptr;
    Engine::Destroy(GetSceneObject());
}

}  // namespace Brevant::Scenes::Puzzle
