/*
 * Writes one ClassData snapshot into the score-attack widgets, skipping those not assigned. SetUI
 * first picks the normal or the all-clear group and applies isPlayable to the requirement button,
 * the start button and the colour tween. It then fills either the total alone or the next
 * threshold, slider and reward. Help clicks are passed to the controller.
 */
#include "scenes/pregame/panel/PreGameScoreAttackView.h"

#include "foundation/extensions/LongExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/pregame/panel/MissionChallengeUnits.h"
#include "scenes/pregame/panel/UIPreGameController.h"
#include "ui/common/SetActiveIfPresent.h"

namespace Brevant::App::PreGame {
namespace {

using Extensions::LongExtension;
using Localizer::LocalizeUtil;
using UI::SetActiveIfPresent;

void setText(const Engine::Ref<Engine::TextWidget>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

}  // namespace

void PreGameScoreAttackView::SetUI(const ClassData& data) {
    SetActiveIfPresent(objNormal, !data.IsAllClear);
    SetActiveIfPresent(objClear, data.IsAllClear);
    // PlayRequirment is a key to look up, unlike the item name below, which is shown as it is.
    setText(textMissionInfo, LocalizeUtil::GetString(data.PlayRequirment));
    if (challengeUnits) {
        challengeUnits->SetActiveRequirement(!data.isPlayable);
    }
    if (buttonStart) {
        buttonStart->SetInteractable(data.isPlayable);
    }
    if (tweenColor) {
        if (data.isPlayable) {
            // The tween runs only while play is not allowed; it is reset before being disabled so
            // that it is not merely stopped midway.
            tweenColor->Reset();
            tweenColor->SetEnabled(false);
        } else {
            tweenColor->SetEnabled(true);
            tweenColor->PlayForward();
        }
    }
    // No next reward is left in this case, so the next-score text, slider and reward keep whatever
    // they held.
    if (data.IsAllClear) {
        setText(textAllClear, LongExtension::ToCammaSeparated(data.NowScore));
        return;
    }
    // The next threshold is above the total by construction; a table that says otherwise shows 0 left
    // rather than a wrapped-around count.
    const std::uint64_t left = data.MaxScoreNext > data.NowScore ? data.MaxScoreNext - data.NowScore : 0;
    // A total of 1500 with the next threshold at 2000 shows 500.
    setText(textNextScore,
            LocalizeUtil::GetString("MissionData_0002", LongExtension::ToCammaSeparated(left)));
    if (sliderScore) {
        // The range goes in first so that the value meets the new bounds. The bar starts at the
        // previous threshold: with 1000, 2000 and a total of 1500 it stands halfway.
        sliderScore->SetRange(static_cast<float>(data.MaxScorePrev), static_cast<float>(data.MaxScoreNext));
        sliderScore->SetValue(static_cast<float>(data.NowScore));
    }
    if (rewardIcon && data.ReardItemMst) {
        rewardIcon->SetItem(*data.ReardItemMst, data.RewardItemNum);
        rewardIcon->SetIsCleared(false);
    }
    if (data.ReardItemMst) {
        setText(textItemName, data.ReardItemMst->itemName);
    }
}

void PreGameScoreAttackView::OnClickHelp() {
    if (controller) {
        controller->OnClickScoreRewardList();
    }
}

}  // namespace Brevant::App::PreGame
