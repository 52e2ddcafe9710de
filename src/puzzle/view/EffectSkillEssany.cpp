/*
 * Runs a timed skill's effect from its intro into its loop and out again. Init registers the
 * effect's controller in a session-held map, and EndLoop walks that map to end every loop at once.
 * OnUpdate watches the animator's state and passes the loop state to heldForSupport, which may
 * pause the effect while a support skill runs. The two flags beside the map are shared by all
 * effects of the session, so one effect's Init clears them for the others too.
 */
#include "puzzle/view/EffectSkillEssany.h"

#include <map>

#include "engine/animation/NameHash.h"
#include "engine/core/Session.h"
#include "puzzle/skills/support/SupportSkillManager.h"
#include "puzzle/stage/counters/SkillConductor.h"
#include "puzzle/view/effects/ParticleAlphaController.h"
#include "puzzle/view/effects/SkillAnimController.h"

namespace Brevant::Scenes::Puzzle {

namespace {

struct LoopState {
    bool isPauseBySupportEffect = false;
    bool isDiscardSkill = false;
    // Every timed-skill effect's controller, by the effect's instance id, from its first Init until it
    // is destroyed.
    std::map<int, Engine::Ref<SkillAnimController>> animDic;
};

LoopState& loopState() {
    return Engine::Session::Current().Get<LoopState>();
}

// Hashed once, on the first call, because OnUpdate compares it every frame.
int32_t nameHash() {
    static const int32_t hash = Engine::NameHash("StartA");
    return hash;
}

int32_t nameHashLoop() {
    static const int32_t hash = Engine::NameHash("LoopA");
    return hash;
}

}  // namespace

bool EffectSkillEssany::IsPauseBySupportEffect() {
    return loopState().isPauseBySupportEffect;
}

bool EffectSkillEssany::IsDiscardSkill() {
    return loopState().isDiscardSkill;
}

void EffectSkillEssany::StartLoop() {
    loopState().isPauseBySupportEffect = false;
    loopState().isDiscardSkill = false;
}

// Entries whose controller has gone are skipped. The discard flag is set even when the map is
// empty, so a waiting skill ends either way.
void EffectSkillEssany::EndLoop() {
    LoopState& state = loopState();
    for (auto& [id, ref] : state.animDic) {
        if (SkillAnimController* controller = ref.Get()) {
            controller->AnimState = 1;
            controller->animRoopFlag();
            controller->StopSe();
        }
    }
    state.isDiscardSkill = true;
}

void EffectSkillEssany::Init(Engine::Transform* parent, Engine::Vec3 localPosition, int32_t level,
                             bool /*enableSupportNotice*/, Action onEndIntro) {
    // A repeated Init on the same instance attaches nothing again and reuses the controller found
    // the first time.
    if (!registered_) {
        registered_ = true;
        loopState().animDic[GetInstanceID()] = GetComponent<SkillAnimController>();
        attach(parent, localPosition);
    }
    _animController = loopState().animDic[GetInstanceID()];
    SkillAnimController* controller = _animController.Get();
    // Without a controller the intro callback is dropped and the class flags keep their values.
    if (!controller) {
        return;
    }
    controller->OnCallbackIntro = std::move(onEndIntro);
    isMainAnimEnd_ = false;
    StartLoop();
    collectParticleSystems();
    controller->animPattern = level;
    controller->animPlayFlag();
    controller->setting();
}

// False pauses and true resumes. Of the fade controllers below the effect, just the first active
// one is switched.
void EffectSkillEssany::Pause(bool isResume) {
    SkillAnimController* controller = _animController.Get();
    if (!controller) {
        return;
    }
    pauseParts(isResume, *controller);
    for (ParticleAlphaController* fade :
         GetSceneObject()->GetComponentsInChildren<ParticleAlphaController>()) {
        if (fade->IsActiveAndEnabled()) {
            fade->SetEnableUpdate(isResume);
            break;
        }
    }
}

void EffectSkillEssany::OnUpdate() {
    SkillAnimController* controller = _animController.Get();
    if (!controller) {
        return;
    }
    if (Engine::StateAnimator* animator = controller->Animator()) {
        // The old state is kept before the new one is read, so entry shows as StartA followed by
        // LoopA. On the next update both read LoopA and justEntered is false.
        preStateInfo = stateInfo;
        stateInfo = animator->GetCurrentState(0);
        if (stateInfo.shortNameHash == nameHashLoop() &&
            heldForSupport(preStateInfo.shortNameHash == nameHash())) {
            return;
        }
    }
    if (controller->endFlag) {
        finish(*controller);
    }
}

bool EffectSkillEssany::heldForSupport(bool justEntered) {
    SkillConductor::SetIsLoopEffectEnter(true);
    const bool supportRunning = SupportSkillManager::Instance().IsPassiveSkillExecution();
    if (justEntered) {
        if (supportRunning && !_isPause) {
            Pause(false);
            loopState().isPauseBySupportEffect = true;
            return true;
        }
        isMainAnimEnd_ = true;
        return false;
    }
    // All three conditions are needed: a pause made for another reason must not be lifted when the
    // support skill finishes.
    if (!supportRunning && _isPause && IsPauseBySupportEffect()) {
        Pause(true);
        loopState().isPauseBySupportEffect = false;
    }
    return false;
}

// Leaving the map keeps EndLoop from visiting a destroyed effect.
void EffectSkillEssany::OnDestroy() {
    loopState().animDic.erase(GetInstanceID());
    _didAction = nullptr;
}

}  // namespace Brevant::Scenes::Puzzle
