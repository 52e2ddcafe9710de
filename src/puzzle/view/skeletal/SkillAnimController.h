#pragma once

#include <memory>

#include "engine/animation/IAnimationEvents.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class SoundClip;
class StateAnimator;
class TrackAnimator;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle::SkeletalComponent {

// The preview's controller of a skill object built on the skeletal figure: the key frames of its clips
// call it by name to choose one of its two extra patterns, reset or clear the figure's track and mark the
// end.
class SkillAnimController : public Engine::Component, public Engine::IAnimationEvents {
public:
    // The figure is its own animation state: its tracks.
    Engine::Ref<Engine::TrackAnimator> spineObject;
    Engine::Ref<Engine::StateAnimator> _animator;
    bool animPattern1 = false;
    bool animPattern2 = false;
    bool endFlag = false;
    std::shared_ptr<Engine::SoundClip> voiceSE;
    // The track a reset restarts and a stop clears; 0 until the first reset.
    int sprineTrack = 0;

    // Finds the first active figure of the object or its children.
    void setting();
    void animPlayFlag();
    void animEndFlag() { endFlag = true; }
    void spineResetFlag();
    void spineStopFlag();

    bool OnAnimationEvent(const Engine::AnimationEvent& event) override;
};

}  // namespace Brevant::Scenes::Puzzle::SkeletalComponent
