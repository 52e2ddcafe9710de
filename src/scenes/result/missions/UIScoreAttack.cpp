/*
 * Picks the score tiers whose dates match and walks a bar through them. Init has to run first,
 * since it fills the tier list and the starting total that tweenProgress reads. Each tweenProgress
 * call handles one tier, and completeSlider then runs the stored callback, which either calls
 * tweenProgress again from the tier just reached or ends the walk. The skip flag makes the next
 * call jump straight to the final total.
 */
#include "scenes/result/missions/UIScoreAttack.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/LongExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/DateUtil.h"
#include "scenes/pregame/shared/UIPopupScoreRewardController.h"
#include "scenes/result/missions/PopUpAnimStep.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::UI::GameResult {
namespace {

using Core::Manager::SoundManager;
using Extensions::LongExtension;
using Preset = Define::SoundDefine::MainPreset;
using Scenes::GameResult::PopUpAnimStep;
using UI::SetActiveIfPresent;

namespace Master = Data::TypeMap::MasterData;

// A zero divisor counts as a full bar. The division is done in double, because a float holds only
// about seven digits and would round large scores first.
float ratio(std::uint64_t value, std::uint64_t of) {
    return of == 0 ? 1.0f : static_cast<float>(static_cast<double>(value) / static_cast<double>(of));
}

}  // namespace

void UIScoreAttack::Init(const ScoreAttackResult& result) {
    scoreAttackRes = result;
    rewardList.clear();
    for (const auto* tier : Core::Manager::MasterDBManager::Instance()
                                .Get<Master::WeeklyTotalScoreRewardMstTable>()
                                .GetAllList()) {
        if (Common::Utility::DateUtil::IsRange(tier->startTime, tier->endTime)) {
            // The tier is copied; Step::next points into this list, so a Step must not be kept
            // across another Init.
            rewardList.push_back(*tier);
        }
    }
    const std::uint64_t total = result.totalScore;
    // A negative score counts as 0, since the cast would otherwise turn it into a huge unsigned
    // value.
    const std::uint64_t played = result.score > 0 ? static_cast<std::uint64_t>(result.score) : 0;
    // A play worth more than the week's total would mean the total restarted: the walk starts at 0.
    targetScore = total > played ? total - played : 0;
    SetTextIfPresent(totalScoreText, LongExtension::ToCammaSeparated(total));
    const Step first = stepFor(total);
    if (!first.next) {
        showCleared();
        return;
    }
    // The subtraction can't wrap, because stepFor returned a tier above total. The text already
    // counts from the final total, so it stays hidden until the walk gets there.
    SetTextIfPresent(nextScoreText,
                     Localizer::LocalizeUtil::GetString(
                         "あと{0}", LongExtension::ToCammaSeparated(first.next->totalScore - total)));
    setNextScoreEnabled(false);
    const Step bar = stepFor(targetScore);
    // bar.next can't be null: targetScore is at most total, so the tier found above total is above
    // targetScore too.
    const std::uint64_t next = bar.next->totalScore;
    sliderScoreFrom = ratio(targetScore, next);
    if (sliderScore) {
        sliderScore->SetRange(ratio(bar.previous, next), 1.0f);
        sliderScore->SetValue(sliderScoreFrom);
    }
    showReward(*bar.next);
}

// Equality counts as reached: with tiers 1000 and 3000, a total of 1000 gives next 3000 and
// previous 1000. Nothing sorts the list here, so this relies on ascending scores. next stays null
// past the last tier or with an empty list.
UIScoreAttack::Step UIScoreAttack::stepFor(std::uint64_t total) const {
    for (std::size_t i = 0; i < rewardList.size(); ++i) {
        if (rewardList[i].totalScore > total) {
            return {&rewardList[i], i == 0 ? 0 : rewardList[i - 1].totalScore};
        }
    }
    return {};
}

void UIScoreAttack::showCleared() {
    isAnimSkip = true;
    SetActiveIfPresent(scoreProgressRoot, false);
    SetActiveIfPresent(ClearGroup, true);
}

void UIScoreAttack::showReward(const Tier& tier) {
    const auto& master = Core::Manager::MasterDBManager::Instance();
    const auto line = master.Get<Master::RewardMstTable>().GetSingleData(
        [id = tier.rewardMstId](const Master::RewardMst& row) { return row.rewardId == id; });
    SetActiveIfPresent(ClearGroup, false);
    if (!line) {
        return;
    }
    const auto item = master.Get<Master::ItemMstTable>().GetSingleData(
        [id = line->itemMstId](const Master::ItemMst& row) { return row.itemMstId == id; });
    if (rewardIcon) {
        rewardIcon->ReplaceTexture(TextureType::ItemIcon, line->itemMstId);
    }
    SetTextIfPresent(textItemName, item ? item->itemName : std::string());
    SetTextIfPresent(rewardCountText,
                     "×" + LongExtension::ToCammaSeparated(static_cast<std::int64_t>(line->num)));
}

void UIScoreAttack::setNextScoreEnabled(bool on) {
    if (nextScoreText) {
        nextScoreText->SetEnabled(on);
    }
}

void UIScoreAttack::MoveIn(Action onFinish) {
    isMoveIn = true;
    PopUpAnimStep::Play(popUpAnim, PopUpAnimStep::AnimType::In, std::move(onFinish));
}

// With tiers 1000, 3000 and 5000, a walk from 500 to 3500 moves 0.5 to 1 on the first bar, 1/3 to
// 1 on the second and 0.6 to 0.7 on the last.
void UIScoreAttack::tweenProgress(Action onFinish) {
    const std::uint64_t total = scoreAttackRes.totalScore;
    if (isAnimSkip) {
        targetScore = total;
    }
    const Step step = stepFor(targetScore);
    if (!step.next) {
        showCleared();
        if (onFinish) {
            onFinish();
        }
        return;
    }
    showReward(*step.next);
    const std::uint64_t next = step.next->totalScore;
    if (sliderScore) {
        sliderScore->SetRange(ratio(step.previous, next), 1.0f);
    }
    sliderScoreFrom = ratio(targetScore, next);
    if (total >= next) {
        sliderScoreTo = 1.0f;
        if (isAnimSkip) {
            targetScore = next;
            tweenProgress(std::move(onFinish));
            setNextScoreEnabled(true);
            return;
        }
        // Runs when the bar is full: the tier becomes the new start and onFinish is passed along
        // to the next call. The Ref makes it do nothing if the widget is gone.
        onCompleteSlider = [self = Engine::Ref<UIScoreAttack>(this), next, onFinish]() {
            if (!self) {
                return;
            }
            SoundManager::PlayPreset(Preset::SeLevelUp);
            self->targetScore = next;
            self->setProgressSlider(0.0f);
            self->tweenProgress(onFinish);
        };
    } else {
        sliderScoreTo = ratio(total, next);
        setNextScoreEnabled(true);
        isMoveIn = false;
        if (isAnimSkip) {
            setProgressSlider(sliderScoreTo);
            if (onFinish) {
                onFinish();
            }
            return;
        }
        onCompleteSlider = std::move(onFinish);
    }
    // Equal ends, as after a play worth 0, need no tween or sound, but the stored callback must
    // still run or the chain would stop.
    if (sliderScoreFrom < sliderScoreTo) {
        SoundManager::PlayPreset(Preset::SeGaugeUp);
        Engine::TweenOptions options;
        options.time = DurationTweenProgress;
        options.delay = TweenSliderDalayTime;
        options.ease = Engine::Ease::Linear;
        options.onComplete = [self = Engine::Ref<UIScoreAttack>(this)] {
            if (self) {
                self->completeSlider();
            }
        };
        Engine::Tweens::Value(
            GetSceneObject(), sliderScoreFrom, sliderScoreTo,
            [self = Engine::Ref<UIScoreAttack>(this)](float value) {
                if (self) {
                    self->setProgressSlider(value);
                }
            },
            std::move(options));
    } else {
        completeSlider();
    }
}

void UIScoreAttack::setProgressSlider(float value) {
    if (sliderScore) {
        sliderScore->SetValue(value);
    }
}

void UIScoreAttack::completeSlider() {
    // The step may set the next one.
    auto step = std::move(onCompleteSlider);
    // A moved-from std::function has an unspecified value, so it is emptied before step() can
    // store a new one.
    onCompleteSlider = nullptr;
    if (step) {
        step();
    }
}

// Only sets flags: a bar already moving finishes its current tween, and the next tweenProgress
// call does the jump.
void UIScoreAttack::SkipAnimation() {
    isMoveIn = false;
    isAnimSkip = true;
}

void UIScoreAttack::OpenGetRewardPopup(Action onFinish) {
    // With nothing to show, onFinish runs at once so the caller's chain goes on.
    if (scoreAttackRes.scoreReward.empty()) {
        if (onFinish) {
            onFinish();
        }
        return;
    }
    App::PreGame::UIPopupScoreRewardController::Open(scoreAttackRes.scoreReward, std::move(onFinish));
}

void UIScoreAttack::MoveOut(Action onFinish) {
    PopUpAnimStep::Play(popUpAnim, PopUpAnimStep::AnimType::Out, std::move(onFinish));
}

Engine::Vec3 UIScoreAttack::LocalPosition() const {
    return canvasGroup ? canvasGroup->GetTransform()->LocalPosition() : Engine::Vec3{};
}

void UIScoreAttack::SetLocalPosition(Engine::Vec3 position) {
    if (canvasGroup) {
        canvasGroup->GetTransform()->SetLocalPosition(position);
    }
}

}  // namespace Brevant::UI::GameResult
