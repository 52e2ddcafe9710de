#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "assets/sound/SoundSource.h"
#include "engine/animation/IAnimationEvents.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/defines/SoundDefine.h"

namespace Engine {
class StateAnimator;
}

// Sits on a skill object next to its state machine: the key frames of the skill's clips call its
// operations by name to end the animation, end the intro and play the skill's sounds, and the skill
// effects write the state machine's "animPattern" and "animState" through it.
class SkillAnimController : public Engine::Component, public Engine::IAnimationEvents {
public:
    using SoundSource = Brevant::MiddlewareWrapper::SoundSource;
    using SoundType = Brevant::Define::SoundDefine::SoundType;
    using SkillSoundType = Brevant::Define::SoundDefine::SkillSoundType;
    using PlaySoundFunction =
        std::function<std::optional<SoundSource>(int number, SoundType type, SkillSoundType skillType)>;

    // Installed by the stage at its start, and by the developer viewer; cleared whenever any controller
    // is destroyed, so that a play never calls into a stage that has gone.
    static void SetPlaySoundFunc(PlaySoundFunction function);
    static bool HasPlaySoundFunc();
    // Every sound any controller started and no stop has reached yet.
    static const std::vector<SoundSource>& SkillSounds();

    std::function<void()> OnCallbackIntro;
    int animPattern = 0;
    bool endFlag = false;
    int AnimState = 0;

    // The state machine beside it, found when first asked for.
    Engine::StateAnimator* Animator();

    void animPlayFlag();
    void setting();
    void animEndFlag() { endFlag = true; }
    void spineResetFlag();
    void animRoopFlag();
    void spineStopFlag() {}
    void PlaySe(int number);
    void PlayVo(int number);
    void PlaySPSe(int number);
    void PlaySPVo(int number);
    void StopSe();
    void StopVo();
    void OnFinishIntro();

    bool OnAnimationEvent(const Engine::AnimationEvent& event) override;

protected:
    void OnDestroy() override;

private:
    void play(int number, SoundType type, SkillSoundType skillType);

    Engine::Ref<Engine::StateAnimator> _animator;
};
