/*
 * Shows the macaron event's result and reveals it in steps. SetUI comes first: it stores the data
 * and the two flags that tweenProgress later uses to time the reveal. MoveIn and MoveOut pass the
 * panel animation to PanelMotion, and SkipAnimation takes the enter animation straight to its end.
 */
#include "scenes/result/events/UIEventMacaron.h"

#include <utility>

#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "scenes/result/events/EventEffectLookup.h"
#include "scenes/result/events/EventResultText.h"
#include "scenes/result/events/PanelMotion.h"

namespace Brevant::Scenes::GameResult {

using UI::SetActiveIfPresent;

namespace {

// Fits FindEventEffect to the one-argument lookup that the bonus grid is given, leaving its second
// argument empty.
std::optional<EventEffect> findMacaronEventEffect(std::int32_t memberId) {
    return FindEventEffect(memberId, std::nullopt);
}

}  // namespace

std::string UIEventMacaron::ChanceTimeText(float multiplier) {
    return "×" + Solvane::CompositeFormat::ToText(multiplier);
}

void UIEventMacaron::SetUI(ClassData data) {
    using EventResultText::N0;
    classData = std::move(data);
    SetActiveIfPresent(objMissionName, !classData->isAllClear);
    // The goal count fills the "{0}" of the mission text, which stays as it is if it does not read
    // as a format.
    UI::SetTextIfPresent(textMissionName, EventResultText::Goal(classData->EventName, classData->MacaronMax));
    UI::SetTextIfPresent(textResultValue, N0(classData->MacaronBase));
    UI::SetTextIfPresent(textBonus, N0(classData->MemberBonus));
    UI::SetTextIfPresent(textSliderProgressCount, N0(classData->MacaronResult));
    UI::SetTextIfPresent(textHeartUse, "×" + std::to_string(classData->HeartUse));
    // Only a multiplier of exactly 0 hides the block; 1.0 still shows it. The flag is kept because
    // procReveal also drops its wait when there is nothing to show.
    isChanceTimeShown = classData->ChanceTimeBonus != 0.0f;
    SetActiveIfPresent(objChanceTimeBlock, isChanceTimeShown);
    if (isChanceTimeShown) {
        UI::SetTextIfPresent(textChanceTime, ChanceTimeText(classData->ChanceTimeBonus));
    }
    if (textRankingLimit) {
        // A ranking start the settings could not give has no time to show.
        const bool shown = classData->IsExtraPeriod && classData->dateExtraPeriod != Solvane::DateTime::MinValue();
        textRankingLimit->GetSceneObject()->SetActive(shown);
        if (shown) {
            textRankingLimit->SetText(Localizer::LocalizeUtil::GetString(
                RankingText, classData->dateExtraPeriod.ToString(RankingDateFormat)));
        }
    }
    // The grid's answer is kept for procReveal, which waits before the bonus part only if it is
    // true.
    isBonusShown = bonusGrid.SetUIMember(classData->Members, classData->MemberHelper, findMacaronEventEffect);
}

void UIEventMacaron::MoveIn(Action onFinish) {
    IsMoveIn = true;
    PanelMotion::Play(*this, popUpAnim, PanelMotion::AnimType::In, std::move(onFinish));
}

void UIEventMacaron::tweenProgress(Action onFinish) {
    StartRoutine(procReveal(Engine::Ref<UIEventMacaron>(this), std::move(onFinish)));
}

// Before waitOf, the waits add up to 2 seconds when the mission is open and both bonus and chance
// time are shown, and to 0.5 when all is cleared and neither is. The flags change only the waits:
// the four parts are switched on in the same order either way, and onFinish runs last.
Engine::Routine UIEventMacaron::procReveal(Engine::Ref<UIEventMacaron> self, Action onFinish) {
    const bool allClear = self->classData && self->classData->isAllClear;
    co_yield Engine::WaitForSeconds{self->waitOf(allClear ? 0.0f : 0.5f)};
    SetActiveIfPresent(self->objResult, true);
    co_yield Engine::WaitForSeconds{self->waitOf(self->isBonusShown ? 0.5f : 0.0f)};
    SetActiveIfPresent(self->objResultBonus, true);
    co_yield Engine::WaitForSeconds{self->waitOf(self->isChanceTimeShown ? 0.5f : 0.0f)};
    SetActiveIfPresent(self->objChanceTime, true);
    co_yield Engine::WaitForSeconds{self->waitOf(0.5f)};
    SetActiveIfPresent(self->objResultAll, true);
    Extensions::ActionExtension::SafeCall(onFinish);
}

void UIEventMacaron::SkipAnimation() {
    // Set before the enter animation is ended, so the flag already holds when the end callback
    // runs.
    isAnimSkip = true;
    PanelMotion::SkipIn(popUpAnim, [self = Engine::Ref<UIEventMacaron>(this)] {
        // The widget is held by reference and tested again, as the callback may run after this
        // call has returned.
        if (self && self->canvasGroup) {
            self->canvasGroup->SetInteractable(true);
        }
    });
}

void UIEventMacaron::MoveOut(Action onFinish) {
    PanelMotion::Play(*this, popUpAnim, PanelMotion::AnimType::Out, std::move(onFinish));
}

}  // namespace Brevant::Scenes::GameResult
