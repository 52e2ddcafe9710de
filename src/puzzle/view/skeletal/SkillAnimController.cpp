/*
 * Turns named animation events into calls that pick an extra pattern, restart or clear the
 * figure's track, or raise endFlag, which GameCoreController polls and clears. setting fills
 * spineObject, without which the track calls change no animation.
 */
#include "puzzle/view/skeletal/SkillAnimController.h"

#include <string>
#include <string_view>

#include "engine/animation/StateAnimator.h"
#include "engine/animation/TrackAnimator.h"
#include "engine/scene/SceneObject.h"
#include "foundation/log/Debug.h"

namespace Brevant::Scenes::Puzzle::SkeletalComponent {

void SkillAnimController::setting() {
    spineObject = GetSceneObject()->GetComponentInChildren<Engine::TrackAnimator>();
    sprineTrack = 0;
}

void SkillAnimController::animPlayFlag() {
    Engine::StateAnimator* animator = _animator.Get();
    // Pattern 1 wins when both flags are set; with neither there is nothing more to play, so the
    // play ends here.
    if (animPattern1) {
        if (animator) {
            animator->SetBool("Pattern1", true);
        }
        ::Debug::Log("特殊演出_1");
    } else if (animPattern2) {
        if (animator) {
            animator->SetBool("Pattern2", true);
        }
        ::Debug::Log("特殊演出_2");
    } else {
        endFlag = true;
    }
}

void SkillAnimController::spineResetFlag() {
    // The first call only moves sprineTrack from 0 to 1; from the second on, track 1 is started
    // again.
    if (sprineTrack > 0) {
        if (Engine::TrackAnimator* figure = spineObject.Get()) {
            figure->SetAnimation(sprineTrack, "animation", false);
        }
        ::Debug::Log("spine reset");
    }
    sprineTrack = 1;
}

void SkillAnimController::spineStopFlag() {
    if (Engine::TrackAnimator* figure = spineObject.Get()) {
        // Before the first reset this clears track 0, afterwards track 1.
        figure->ClearTrack(sprineTrack);
        ::Debug::Log("spine stop: track " + std::to_string(sprineTrack));
    }
}

bool SkillAnimController::OnAnimationEvent(const Engine::AnimationEvent& event) {
    const std::string_view name = event.name;
    if (name == "animPlayFlag") {
        animPlayFlag();
    } else if (name == "animEndFlag") {
        animEndFlag();
    } else if (name == "spineResetFlag") {
        spineResetFlag();
    } else if (name == "spineStopFlag") {
        spineStopFlag();
    } else {
        // An unknown name changes nothing and is reported as not handled.
        return false;
    }
    return true;
}

}  // namespace Brevant::Scenes::Puzzle::SkeletalComponent
