/*
 * Plays one member's experience gain as a chain of timed routines. Init shows the state before the
 * play, TweenAppear waits and starts the bar, and the bar runs one step per level until the level
 * after the play is reached. The end state then shows the level-up marks if a level was gained,
 * and OnFinishedAnimation reports to the page. Each routine holds a Ref to the element and checks
 * it after its wait, because the element may be gone by then. A cap break can later replace the
 * member and redraw the element.
 */
#include "scenes/result/expgain/UIMemberElement.h"

#include <cmath>
#include <string>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/LayoutRect.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/extensions/IntExtension.h"
#include "scenes/cards/shared/UIPopupBreakLimitLevel.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::GameResult::ExpGainMember {

using UI::SetActiveIfPresent;

namespace {

using GrowthState = App::ClientData::GrowthInfo::State;
using Core::Manager::SoundManager;
using Preset = Define::SoundDefine::MainPreset;

std::int32_t levelOf(const App::ClientData::Member& member) {
    return member.Growth().Level;
}

}  // namespace

void UIMemberElement::Init(std::shared_ptr<App::ClientData::Member> before,
                           std::shared_ptr<App::ClientData::Member> after, std::int32_t gained) {
    memberPreGame = std::move(before);
    member = std::move(after);
    UI::SetTextIfPresent(textExpGain, std::to_string(gained));
    SetActiveIfPresent(nodeLvup, false);
    SetActiveIfPresent(nodeScoreLvup, false);
    // An empty before-member shows only the gain and the not-owned view; levels, score and bar are
    // not filled in.
    if (!memberPreGame) {
        SetActiveIfPresent(levelNoHave, true);
        SetActiveIfPresent(haveView, false);
        SetActiveIfPresent(objCardScore, false);
        return;
    }
    SetActiveIfPresent(levelNoHave, false);
    SetActiveIfPresent(haveView, true);
    UI::SetTextIfPresent(textScore, std::to_string(memberPreGame->CurrentScore()));
    // The new score is only prepared here; its node stays hidden until showEndState, which tests
    // for the same level rise.
    if (member && levelOf(*member) > levelOf(*memberPreGame)) {
        UI::SetTextIfPresent(textScoreLvup, std::to_string(member->CurrentScore()));
    }
    shownLevel = levelOf(*memberPreGame);
    UI::SetTextIfPresent(textLevel, std::to_string(shownLevel));
    const GrowthState state = memberPreGame->Growth().GrowthState();
    SetActiveIfPresent(nodeMaxLevel, state == GrowthState::Max);
    // At the Limit state the break-limit image takes the place of the bar.
    SetActiveIfPresent(nodeSlider, state != GrowthState::Limit);
    setExpProgress(memberPreGame->Growth().Ratio());
    SetActiveIfPresent(imageBreakLimit, state == GrowthState::Limit);
    SetActiveIfPresent(objCardScore, false);
    if (memberPreGame->CardBonus > 0) {
        UI::SetTextIfPresent(textCardScore, "+" + Extensions::IntExtension::ToCammaSeparated(
                                                      static_cast<std::int32_t>(memberPreGame->CardBonus)));
        SetActiveIfPresent(objCardScore, true);
    }
}

void UIMemberElement::TweenAppear(float delay, Action onFinish) {
    // Stored before the check below, since the early finish already calls it.
    onFinishedAnim = std::move(onFinish);
    // With either member missing there is nothing to animate, so the finish is reported at once,
    // without waiting for the delay.
    if (!memberPreGame || !member) {
        OnFinishedAnimation();
        return;
    }
    // With a delay of 0.5 s the first bar step starts after 0.5 + 0.8 + 0.3 = 1.6 s.
    StartRoutine(
        firstStepAfter(Engine::Ref<UIMemberElement>(this), delay + DurationTweenAppear + WaitTweenExpBar));
}

Engine::Routine UIMemberElement::firstStepAfter(Engine::Ref<UIMemberElement> self, float delay) {
    co_yield Engine::WaitForSeconds{delay};
    if (self) {
        self->TweenExpBarRecurcivery(-1, false);
    }
}

void UIMemberElement::TweenExpBarRecurcivery(std::int32_t level, bool levelled) {
    const bool first = level == -1;
    const float from = first ? memberPreGame->Growth().Ratio() : 0.0f;
    if (first) {
        level = levelOf(*memberPreGame);
    }
    if (levelled) {
        ++levelUpSounds;
        SoundManager::PlayPreset(Preset::SeLevelUp);
    }
    shownLevel = level;
    // Only textLevelUp counts along; textLevel keeps the level before the play until a cap break.
    UI::SetTextIfPresent(textLevelUp, std::to_string(level));
    const bool more = level < levelOf(*member);
    const float to = more ? 1.0f : member->Growth().Ratio();
    // The gauge sound plays at most once per element, and not for a step in which the bar does not
    // rise.
    if (from < to && !gaugeSoundStarted) {
        gaugeSoundStarted = true;
        SoundManager::PlayPreset(Preset::SeGaugeUp);
    }
    setExpProgress(from);
    // The bar is set to its start value now and to its target when the step's wait is over.
    StartRoutine(barStep(Engine::Ref<UIMemberElement>(this), to, level, more));
}

Engine::Routine UIMemberElement::barStep(Engine::Ref<UIMemberElement> self, float to, std::int32_t level,
                                         bool more) {
    co_yield Engine::WaitForSeconds{DurationTweenExpBar};
    if (!self) {
        co_return;
    }
    self->setExpProgress(to);
    if (more) {
        self->TweenExpBarRecurcivery(level + 1, true);
        co_return;
    }
    self->showEndState();
}

void UIMemberElement::showEndState() {
    const GrowthState state = member->Growth().GrowthState();
    SetActiveIfPresent(nodeMaxLevel, state == GrowthState::Max);
    SetActiveIfPresent(imageBreakLimit, state == GrowthState::Limit);
    SetActiveIfPresent(nodeSlider, state != GrowthState::Limit);
    // Without a level gained there is no clip to wait for, so the element finishes right away.
    if (levelOf(*member) <= levelOf(*memberPreGame)) {
        OnFinishedAnimation();
        return;
    }
    SetActiveIfPresent(nodeLvup, true);
    SetActiveIfPresent(nodeScoreLvup, true);
    SetActiveIfPresent(imagePieceLvNormal, false);
    StartRoutine(levelUpClip(Engine::Ref<UIMemberElement>(this)));
}

Engine::Routine UIMemberElement::levelUpClip(Engine::Ref<UIMemberElement> self) {
    co_yield Engine::WaitForSeconds{LevelUpClipSeconds};
    if (self) {
        self->OnFinishedAnimation();
    }
}

void UIMemberElement::OnFinishedAnimation() {
    // The clip's own report and the timed one may both arrive. The flag is set before the callback
    // so that the page counts this element once.
    if (finished) {
        return;
    }
    finished = true;
    if (onFinishedAnim) {
        onFinishedAnim();
    }
}

// Expects a fraction from 0 to 1, used as the fill's right anchor; 0.25 makes the fill end at a
// quarter of its parent's width. The value is remembered even when there is no fill to resize.
void UIMemberElement::setExpProgress(float value) {
    expProgress = value;
    if (sliderFill) {
        if (auto* rect = sliderFill->GetComponent<Engine::LayoutRect>()) {
            rect->SetAnchorMax({value, 1.0f});
        }
    }
}

void UIMemberElement::OnClickBreakLimit() {
    if (!member) {
        return;
    }
    // Read before the popup opens, because the break replaces the member this cost belongs to.
    const std::uint64_t cost = member->Growth().GetBreakLimitCost();
    UI::MemberInfomation::BreakLimit::UIPopupBreakLimitLevel::Create(
        member,
        [self = Engine::Ref<UIMemberElement>(this), cost](std::shared_ptr<App::ClientData::Member> updated) {
            if (!self) {
                return;
            }
            Extensions::ActionExtension::SafeCall(self->OnLimitBreak, cost);
            self->showBroken(std::move(updated));
        });
}

// Redraws the element from the updated member, which must not be null. The new score and level
// move into the main texts, so the level-up marks are hidden.
void UIMemberElement::showBroken(std::shared_ptr<App::ClientData::Member> updated) {
    member = std::move(updated);
    const GrowthState state = member->Growth().GrowthState();
    SetActiveIfPresent(nodeScoreLvup, false);
    UI::SetTextIfPresent(textScore, std::to_string(member->CurrentScore()));
    shownLevel = levelOf(*member);
    UI::SetTextIfPresent(textLevel, std::to_string(shownLevel));
    SetActiveIfPresent(nodeLvup, false);
    SetActiveIfPresent(nodeMaxLevel, state == GrowthState::Max);
    SetActiveIfPresent(nodeSlider, true);
    // The bar is full at the Max state and otherwise starts empty, whatever the member's ratio is.
    setExpProgress(state == GrowthState::Max ? 1.0f : 0.0f);
    SetActiveIfPresent(imageBreakLimit, false);
}

}  // namespace Brevant::Scenes::GameResult::ExpGainMember
