#pragma once

#include "puzzle/view/effects/SkillEffectBase.h"

#include "engine/animation/StateAnimator.h"

namespace Brevant::Scenes::Puzzle {

// A timed skill's presentation: an intro ("StartA"), then a loop ("LoopA") for as long as the skill
// runs. A loop that begins while a support skill runs holds until none runs; every loop alive leaves
// at once at EndLoop. It does not follow the pause popup: a timed skill's time stops with the game.
class EffectSkillEssany : public SkillEffectBase {
public:
    // Set when the loop was entered with a support skill running and is held for it.
    static bool IsPauseBySupportEffect();
    // True from EndLoop until the next Init, which ends a timed skill waiting on it.
    static bool IsDiscardSkill();
    // Clears both class flags; every Init does.
    static void StartLoop();
    // Sends every loop alive out of its loop, stops every skill sound and marks the skill discarded;
    // harmless when none runs.
    static void EndLoop();

    void Init(Engine::Transform* parent, Engine::Vec3 localPosition, int32_t level, bool enableSupportNotice,
              Action onEndIntro) override;
    void SetAction(Action didAction) override { _didAction = std::move(didAction); }
    void Pause(bool isResume) override;

    bool IsMainAnimEnd() const { return isMainAnimEnd_; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // Follows the support skills inside the loop; true when the loop has just been entered and is
    // now held for one, which ends this frame's work.
    bool heldForSupport(bool justEntered);

    Engine::Ref<SkillAnimController> _animController;
    bool registered_ = false;
    bool isMainAnimEnd_ = false;
    Engine::AnimatorStateInfo stateInfo;
    Engine::AnimatorStateInfo preStateInfo;
};

}  // namespace Brevant::Scenes::Puzzle
