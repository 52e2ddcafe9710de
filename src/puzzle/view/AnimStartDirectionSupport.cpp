/*
 * Starts the icons' animations one at a time, then tweens the row's spacing to close it up. The
 * routine drives the state machines through one integer parameter, while the frame update
 * separately watches them for their last state and raises the end flag. The badges are filled by a
 * call of their own, independent of the animation.
 */
#include "puzzle/view/AnimStartDirectionSupport.h"

#include "engine/animation/NameHash.h"
#include "engine/animation/StateAnimator.h"
#include "engine/layout/LinearLayout.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/Tweens.h"
#include "player/Helper.h"
#include "player/Member.h"
#include "player/teams/Unit.h"
#include "puzzle/skills/support/SupportSkillIcon.h"

namespace Brevant::Scenes::Puzzle {

namespace {

constexpr const char* kSupStartAnim = "supStartAnim";

// Hashed once on first use, since the comparison runs for every icon each frame.
int32_t lastStateHash() {
    static const int32_t hash = Engine::NameHash("AnimStartSup05Out");
    return hash;
}

}  // namespace

void AnimStartDirectionSupport::SetIconImage(const App::ClientData::Unit* team,
                                             const App::ClientData::Helper* helper) const {
    if (!team || !helper) {
        return;
    }
    const std::array<const App::ClientData::Member*, 3> members{team->Leader(), team->Support1(),
                                                                team->Support2()};
    // Covers slots 0 to 2 only; slot 3 is filled from the helper below, with the last argument
    // true.
    for (size_t i = 0; i < members.size(); ++i) {
        if (icons[i] && members[i]) {
            icons[i]->Init(members[i]->MemberId(), members[i]->PassiveSkill().Type(), false);
        }
    }
    if (SupportSkillIcon* lent = icons[3]) {
        lent->Init(helper->MemberId(), helper->PassiveSkill().Type(), true);
    }
    if (icons[0]) {
        icons[0]->SetLeader(true);
    }
}

void AnimStartDirectionSupport::SupportSkillStartAnim() {
    // Cleared before the routine starts, so a waiter does not see the previous line-up's end.
    isAnimEnd_ = false;
    ResetAnim();
    StartRoutine(lineUp());
}

Engine::Routine AnimStartDirectionSupport::lineUp() {
    for (size_t index = 0; index < animator.size(); ++index) {
        animPramSet(static_cast<int>(index), 1);
        // The wait also follows the last icon: with four icons and an interval of 0.1, they start
        // at about 0, 0.1, 0.2 and 0.3 seconds, and the tween is set up at about 0.4, before its
        // own delay.
        co_yield Engine::WaitForSeconds{startInterval};
    }
    Engine::TweenOptions options;
    options.delay = arrangeAnimDelay;
    options.time = arrangeTime;
    options.ease = Engine::Ease::OutExpo;
    Engine::Tweens::Value(
        GetSceneObject(), arrangeStart, arrangeEnd, [this](float spacing) { horizonSpaceChange(spacing); },
        options);
}

void AnimStartDirectionSupport::ResetAnim() {
    horizonSpaceChange(arrangeStart);
    for (size_t index = 0; index < animator.size(); ++index) {
        animPramSet(static_cast<int>(index), 0);
    }
}

void AnimStartDirectionSupport::horizonSpaceChange(float spacing) {
    if (Engine::LinearLayout* row = horizontalLayoutGroup.Get()) {
        row->SetSpacing(spacing);
    }
}

void AnimStartDirectionSupport::animPramSet(int index, int value) {
    if (index < 0 || static_cast<size_t>(index) >= animator.size()) {
        return;
    }
    if (Engine::StateAnimator* icon = animator[static_cast<size_t>(index)].Get()) {
        icon->SetInteger(kSupStartAnim, value);
    }
}

void AnimStartDirectionSupport::OnUpdate() {
    for (const Engine::Ref<Engine::StateAnimator>& ref : animator) {
        Engine::StateAnimator* icon = ref.Get();
        if (!icon) {
            continue;
        }
        const Engine::AnimatorStateInfo state = icon->GetCurrentState(0);
        // A normalized time of 1 means the state has played through once.
        if (state.shortNameHash == lastStateHash() && state.normalizedTime >= 1.0f) {
            isAnimEnd_ = true;
        }
    }
}

}  // namespace Brevant::Scenes::Puzzle
