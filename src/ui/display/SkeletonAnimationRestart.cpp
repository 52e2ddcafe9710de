/*
 * Notes the name of the animation on track 0 at creation; each enable then clears the tracks and
 * plays that name without looping. With no animator or no name, enabling does nothing.
 */
#include "ui/display/SkeletonAnimationRestart.h"

#include "engine/animation/KeyframeClip.h"

namespace Brevant::UI {

void SkeletonAnimationRestart::OnCreate() {
    skeletonAnimation = GetComponent<Engine::TrackAnimator>();
    const Engine::TrackEntry* playing = skeletonAnimation ? skeletonAnimation->GetCurrent(0) : nullptr;
    // With nothing playing, a name set beforehand is kept.
    if (playing && playing->animation) {
        animationName = playing->animation->Name();
    }
}

void SkeletonAnimationRestart::OnEnable() {
    if (!skeletonAnimation || animationName.empty()) {
        return;
    }
    skeletonAnimation->ClearTracks();
    skeletonAnimation->SetAnimation(0, animationName, false);
}

}  // namespace Brevant::UI
