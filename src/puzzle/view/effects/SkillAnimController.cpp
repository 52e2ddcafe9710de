/*
 * Translates named key-frame events into state changes, sounds and the intro callback. Flags such
 * as endFlag are only raised here; the skill effect that owns the playback polls them and acts.
 * The play function and the list of started sounds belong to the session, not to one controller,
 * so all controllers share them.
 */
#include "puzzle/view/effects/SkillAnimController.h"

#include <string_view>
#include <utility>

#include "engine/animation/StateAnimator.h"
#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"

namespace {

struct SkillSoundState {
    SkillAnimController::PlaySoundFunction playSoundFunc;
    std::vector<SkillAnimController::SoundSource> skillSounds;
};

// Fetched anew at each use, so the state is that of the current session.
SkillSoundState& sounds() {
    return Engine::Session::Current().Get<SkillSoundState>();
}

constexpr std::string_view kAnimPattern = "animPattern";
constexpr std::string_view kAnimState = "animState";

}  // namespace

void SkillAnimController::SetPlaySoundFunc(PlaySoundFunction function) {
    sounds().playSoundFunc = std::move(function);
}

bool SkillAnimController::HasPlaySoundFunc() {
    return static_cast<bool>(sounds().playSoundFunc);
}

const std::vector<SkillAnimController::SoundSource>& SkillAnimController::SkillSounds() {
    return sounds().skillSounds;
}

Engine::StateAnimator* SkillAnimController::Animator() {
    if (!_animator) {
        _animator = GetComponent<Engine::StateAnimator>();
    }
    return _animator.Get();
}

// This clears the function for every controller, so whoever needs sound afterwards has to install
// it again.
void SkillAnimController::OnDestroy() {
    sounds().playSoundFunc = nullptr;
    OnCallbackIntro = nullptr;
}

// Pattern 0 has no animation to choose, so it ends the effect at once, unless setting() follows
// and takes the flag back as an effect's Init does.
void SkillAnimController::animPlayFlag() {
    if (animPattern == 0) {
        endFlag = true;
        return;
    }
    if (Engine::StateAnimator* animator = Animator()) {
        animator->SetInteger(kAnimPattern, animPattern);
    }
}

// Resets only the controller's own fields; the state machine's integers stay as they are.
void SkillAnimController::setting() {
    AnimState = 0;
    endFlag = false;
}

// Returns both the controller and the state machine to state 0, while animPattern keeps its value.
// finish() uses it to ready a kept object for its next play.
void SkillAnimController::spineResetFlag() {
    setting();
    if (Engine::StateAnimator* animator = Animator()) {
        animator->SetInteger(kAnimState, 0);
    }
}

// Passes state 1 on to the state machine only if AnimState was set to 1 beforehand; otherwise the
// key frame has no effect.
void SkillAnimController::animRoopFlag() {
    if (AnimState != 1) {
        return;
    }
    if (Engine::StateAnimator* animator = Animator()) {
        animator->SetInteger(kAnimState, 1);
    }
}

void SkillAnimController::PlaySe(int number) {
    play(number, SoundType::Member, SkillSoundType::SkillSE);
}

void SkillAnimController::PlayVo(int number) {
    play(number, SoundType::Member, SkillSoundType::SkillCV);
}

void SkillAnimController::PlaySPSe(int number) {
    play(number, SoundType::SPSkill, SkillSoundType::SPSkillSE);
}

void SkillAnimController::PlaySPVo(int number) {
    play(number, SoundType::SPSkill, SkillSoundType::SPSkillCV);
}

// The four public plays differ only in the two types they pass here. Without an installed function
// nothing sounds, and a call that returns no source leaves nothing to stop later.
void SkillAnimController::play(int number, SoundType type, SkillSoundType skillType) {
    SkillSoundState& state = sounds();
    if (!state.playSoundFunc) {
        return;
    }
    // A copy: the function may reinstall itself while it plays.
    const PlaySoundFunction function = state.playSoundFunc;
    if (std::optional<SoundSource> source = function(number, type, skillType)) {
        // The state is fetched again instead of reusing `state`, as the function has run in
        // between.
        sounds().skillSounds.push_back(std::move(*source));
    }
}

void SkillAnimController::StopSe() {
    // The list is taken over and emptied before the first Stop, so the shared list no longer holds
    // these sources while they are being stopped.
    std::vector<SoundSource> started = std::move(sounds().skillSounds);
    sounds().skillSounds.clear();
    for (const SoundSource& source : started) {
        source.Stop();
    }
}

// Effects and voices share one list, so this stops both, whichever controller started them.
void SkillAnimController::StopVo() {
    StopSe();
}

void SkillAnimController::OnFinishIntro() {
    // Taking the callback out first makes it run once per intro and lets it install a new
    // OnCallbackIntro that is not wiped afterwards. The explicit null is needed because a
    // moved-from std::function has an unspecified value.
    std::function<void()> onIntro = std::move(OnCallbackIntro);
    OnCallbackIntro = nullptr;
    Brevant::Extensions::ActionExtension::SafeCall(onIntro);
}

// Returns whether the name was known. The integer parameter matters only to the four play events;
// spineStopFlag counts as handled although it does nothing.
bool SkillAnimController::OnAnimationEvent(const Engine::AnimationEvent& event) {
    const std::string_view name = event.name;
    const int number = event.intParameter;
    if (name == "animPlayFlag") {
        animPlayFlag();
    } else if (name == "animEndFlag") {
        animEndFlag();
    } else if (name == "spineResetFlag") {
        spineResetFlag();
    } else if (name == "animRoopFlag") {
        animRoopFlag();
    } else if (name == "spineStopFlag") {
        spineStopFlag();
    } else if (name == "PlaySe") {
        PlaySe(number);
    } else if (name == "PlayVo") {
        PlayVo(number);
    } else if (name == "PlaySPSe") {
        PlaySPSe(number);
    } else if (name == "PlaySPVo") {
        PlaySPVo(number);
    } else if (name == "StopSe") {
        StopSe();
    } else if (name == "StopVo") {
        StopVo();
    } else if (name == "OnFinishIntro") {
        OnFinishIntro();
    } else {
        return false;
    }
    return true;
}
