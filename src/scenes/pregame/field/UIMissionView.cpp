/*
 * Puts a mission's state on the card and slides the card in and out. SetMission reads the mission
 * once and works out which progress display is shown, the bar for a Total mission or the line for
 * a Play one, so a later change in the mission needs another call. SetCompletedMission then covers
 * that result with the complete image, so it has to run after SetMission, which switches that
 * image off again.
 */
#include "scenes/pregame/field/UIMissionView.h"

#include <algorithm>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "ui/common/SetActiveIfPresent.h"

namespace Brevant::App::PreGame {
namespace {

using UI::SetActiveIfPresent;
using PeriodType = ClientData::Mission::MissionWraper::PeriodType;

// A goal of 0 is met before the first play: the bar shows full rather than dividing by nothing.
float missionViewGauge(std::int64_t current, std::int64_t max) {
    if (max <= 0) {
        return 1.0f;
    }
    // Progress past the goal is cut to it: 12 of 10 gives 1.0, 3 of 10 gives 0.3.
    return static_cast<float>(std::min(current, max)) / static_cast<float>(max);
}

}  // namespace

void UIMissionView::SetMission(const std::shared_ptr<MissionBase>& mission) {
    if (!mission) {
        return;
    }
    const bool complete = mission->IsComplete();
    if (description) {
        description->SetText(mission->Description());
    }
    if (rewardIcon) {
        if (const auto item = mission->RewardItemMaster()) {
            rewardIcon->SetItem(*item, mission->RewardCount());
        }
        rewardIcon->SetIsCleared(complete);
    }
    // Both progress displays need this to hold and firstPlay to be false, so a cleared mission
    // shows the clear text without progress, and a mission on its first play shows neither
    // display.
    const bool released = mission->IsReleaseUserRank() && !complete;
    const bool firstPlay = mission->IsFirstPlay();
    const std::int64_t current = mission->ProgressCurrent();
    const std::int64_t max = mission->ProgressMax();

    const bool periodActive = mission->PeriodType() == PeriodType::Total && released && !firstPlay;
    progressPeriod.labels.SetDisplay(periodActive);
    progressPeriod.labels.SetValues(current, max);
    if (progressPeriod.slider) {
        progressPeriod.slider->GetSceneObject()->SetActive(periodActive);
        progressPeriod.slider->SetValueWithoutNotify(missionViewGauge(current, max));
    }
    const bool oneShotActive = mission->PeriodType() == PeriodType::Play && released && !firstPlay;
    SetActiveIfPresent(progressOneShot.root, oneShotActive);
    progressOneShot.labels.SetValues(current, max);

    SetActiveIfPresent(clearTextObject, complete);
    SetActiveIfPresent(completeImage, false);
}

void UIMissionView::Display() {
    if (moveAnimation) {
        moveAnimation->SlideIn(moveGroup.Get(), nullptr);
    }
}

// Without an animation onEnd is run at once, so a caller that waits for it still goes on;
// otherwise SlideOut takes it over.
void UIMissionView::Hide(std::function<void()> onEnd) {
    if (!moveAnimation) {
        Extensions::ActionExtension::SafeCall(onEnd);
        return;
    }
    moveAnimation->SlideOut(moveGroup.Get(), std::move(onEnd));
}

void UIMissionView::AnimationInSkip() {
    if (moveGroup) {
        moveGroup->SetAlpha(1.0f);
    }
}

// The two objects get opposite states, so the notice and the open mission are not shown together.
void UIMissionView::MissionNotOpenActivity(bool activity) {
    SetActiveIfPresent(missionNotOpen, activity);
    SetActiveIfPresent(openMissionGroup, !activity);
}

void UIMissionView::BgMissionActivity(bool activity) {
    SetActiveIfPresent(bgMission, activity);
}

void UIMissionView::SetCompletedMission() {
    progressPeriod.Hide();
    progressOneShot.Hide();
    SetActiveIfPresent(clearTextObject, false);
    if (rewardIcon) {
        rewardIcon->GetSceneObject()->SetActive(false);
    }
    SetActiveIfPresent(completeImage, true);
}

}  // namespace Brevant::App::PreGame
