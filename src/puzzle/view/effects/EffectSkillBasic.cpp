/*
 * Drives one skill object from start to end: Init wires up its SkillAnimController, and OnUpdate
 * then polls that controller's endFlag and hands over to finish(). The popup flag is compared with
 * _isPause, so a pause or resume is applied only when the two disagree. Without a controller there
 * is nothing to pause or finish.
 */
#include "puzzle/view/effects/EffectSkillBasic.h"

#include "engine/particles/ParticleEmitter.h"
#include "puzzle/view/PuzzlePopupFlags.h"
#include "puzzle/view/effects/SkillAnimController.h"

namespace Brevant::Scenes::Puzzle {

void EffectSkillBasic::Init(Engine::Transform* parent, Engine::Vec3 localPosition, int32_t level,
                            bool /*enableSupportNotice*/, Action onEndIntro) {
    if (!_animController) {
        // A kept object that is played again already has its controller, so it stays where the
        // first Init attached it.
        _animController = GetComponent<SkillAnimController>();
        attach(parent, localPosition);
    }
    SkillAnimController* controller = _animController.Get();
    if (!controller) {
        return;
    }
    controller->OnCallbackIntro = std::move(onEndIntro);
    collectParticleSystems();
    // The order matters: at level 0 animPlayFlag() raises endFlag and setting() lowers it again.
    // Swapped, the first OnUpdate would finish the effect.
    controller->animPattern = level;
    controller->animPlayFlag();
    controller->setting();
}

void EffectSkillBasic::Pause(bool isResume) {
    if (SkillAnimController* controller = _animController.Get()) {
        pauseParts(isResume, *controller);
    }
}

void EffectSkillBasic::OnUpdate() {
    SkillAnimController* controller = _animController.Get();
    if (!controller) {
        return;
    }
    const bool popupOpen = PuzzlePopupFlags::IsPauseOpened();
    if (popupOpen && !_isPause) {
        Pause(false);
    } else if (!popupOpen && _isPause) {
        Pause(true);
    }
    // An end reached while paused is held until the resume.
    if (_isPause || !controller->endFlag) {
        return;
    }
    finish(*controller);
}

void EffectSkillBasic::OnDestroy() {
    _didAction = nullptr;
    particleSystems.clear();
}

}  // namespace Brevant::Scenes::Puzzle
