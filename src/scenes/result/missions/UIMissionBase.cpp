/*
 * Drives one mission's widget on the result screen: it fills in texts and reward, moves in and
 * out, reveals the progress in stages and plays the clear sequence. The steps report through
 * callbacks, which is how a caller chains them, and MoveOut can lead straight on into the tresure
 * view. Delayed work holds a Ref to the widget and tests it after each wait, since the widget may
 * be destroyed meanwhile. SkipAnimation sets a flag that the later steps read to shorten or drop
 * their effects.
 */
#include "scenes/result/missions/UIMissionBase.h"

#include <algorithm>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/tween/Tweens.h"
#include "foundation/bridges/attribution/AdjustController.h"
#include "foundation/extensions/LongExtension.h"
#include "scenes/result/missions/PopUpAnimStep.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::UI::GameResult {
namespace {

using Core::Manager::SoundManager;
using Extensions::LongExtension;
using Preset = Define::SoundDefine::MainPreset;
using Scenes::GameResult::PopUpAnimStep;
using UI::SetActiveIfPresent;

using PeriodType = App::ClientData::Mission::MissionWraper::PeriodType;

}  // namespace

// The widget starts transparent. Reward fields are filled only for a cleared mission, so isClear
// has to be set before the check at the end.
void UIMissionBase::init(std::shared_ptr<Mission> shown, std::optional<Stage> record, bool isInitClear,
                         int /*index*/) {
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
    }
    isMissionClearEventEnd = false;
    isClear = isInitClear;
    mission = std::move(shown);
    stage = std::move(record);
    if (isClear && mission) {
        setReward(*mission);
    }
}

// Swaps the mission but keeps isClear and the stage record from init, so progress is still read
// from that record if there is one.
void UIMissionBase::setMission(std::shared_ptr<Mission> shown) {
    mission = std::move(shown);
    if (isClear && mission) {
        setReward(*mission);
    }
}

void UIMissionBase::SetUITresure(const UIMissionMusicTresure::ClassData& data) {
    if (tresureView) {
        tresureView->SetUI(data);
    }
}

// Without an item master the name is blanked and the image keeps its texture, while the count is
// still written.
void UIMissionBase::setReward(const Mission& shown) {
    const auto item = shown.RewardItemMaster();
    if (imageReward && item) {
        imageReward->ReplaceTexture(TextureType::ItemIcon, item->itemMstId);
    }
    SetTextIfPresent(textRewardCount,
                     "×" + LongExtension::ToCammaSeparated(static_cast<std::int64_t>(shown.RewardCount())));
    SetTextIfPresent(textRewardItemName, item ? item->itemName : std::string());
}

void UIMissionBase::setPlayResult(std::int64_t value) {
    SetTextIfPresent(textPlayResult, LongExtension::ToCammaSeparated(value));
}

void UIMissionBase::setMusicBonus(std::int32_t value) {
    SetTextIfPresent(textBonusResult,
                     "+" + LongExtension::ToCammaSeparated(static_cast<std::int64_t>(value)));
    // Kept because the slider's count and the gauge target in reveal both add it; set the bonus
    // before tweenProgress starts.
    missionEffectValue = value;
}

void UIMissionBase::setProgressText(std::int64_t effect) {
    SetTextIfPresent(textProgressCount, LongExtension::ToCammaSeparated(currentProgress() + effect));
    if (mission) {
        SetTextIfPresent(textProgressMax, "/" + LongExtension::ToCammaSeparated(mission->ProgressMax()));
    }
}

void UIMissionBase::setTextProgressActivity(bool on) {
    for (const auto& text : {textProgressCount, textProgressMax}) {
        if (text) {
            text->GetSceneObject()->SetActive(on);
        }
    }
}

// The argument moves only the bar. The count beside it shows the final sum on every call: with
// progress 300 and bonus 50 it reads 350 from the first tween step.
void UIMissionBase::setProgressSlider(float progress) {
    if (!mission) {
        return;
    }
    if (sliderProgress) {
        sliderProgress->SetValue(progress);
    }
    SetTextIfPresent(textSliderProgressCount,
                     LongExtension::ToCammaSeparated(currentProgress() + missionEffectValue));
}

void UIMissionBase::setActiveTitleMusic(bool isMusic) {
    SetActiveIfPresent(titleMusic, isMusic);
    SetActiveIfPresent(titleSecret, !isMusic);
}

void UIMissionBase::setAttentionIconActivity(bool on) {
    SetActiveIfPresent(attentionIcon, on);
}

void UIMissionBase::setAttentionUserStar(const std::string& text) {
    if (!textNotEnoughRank) {
        return;
    }
    textNotEnoughRank->GetSceneObject()->SetActive(!text.empty());
    if (!text.empty()) {
        textNotEnoughRank->SetText(text);
    }
}

// The stage record wins over the mission's own numbers; with neither, the progress is 0.
std::int64_t UIMissionBase::currentProgress() const {
    return stage ? stage->missionProgress : (mission ? mission->ProgressCurrent() : 0);
}

std::int64_t UIMissionBase::maxProgress() const {
    return stage ? stage->missionNeed : (mission ? mission->ProgressMax() : 0);
}

void UIMissionBase::callOnEndStarAnim() {
    if (OnEndStarAnim) {
        OnEndStarAnim();
    }
}

void UIMissionBase::MoveIn(Action onFinish) {
    // MoveInTresure checks this later: a widget that has shown its mission does not call
    // OnEndStarAnim from the tresure reveal.
    isMissionViewed = true;
    viewMode = ViewMode::Normal;
    isMoveIn = true;
    PopUpAnimStep::Play(popUpAnim, PopUpAnimStep::AnimType::In, std::move(onFinish));
}

// Switches the widget to the tresure view. The mission's canvas is deactivated first, and without
// a tresureView the same follow-ups run directly, so onFinish is still reached.
void UIMissionBase::MoveInTresure(Action onFinish) {
    if (canvasGroup) {
        canvasGroup->GetSceneObject()->SetActive(false);
    }
    viewMode = ViewMode::Tresure;
    isMoveIn = true;
    auto entered = [self = Engine::Ref<UIMissionBase>(this), onFinish = std::move(onFinish)] {
        if (!self) {
            return;
        }
        self->isMissionClearEventEnd = true;
        // A widget that never showed its mission has no clear to wait for: the reveal starts the
        // follow-ups of the page.
        auto revealed = [self] {
            if (self && !self->isMissionViewed) {
                self->callOnEndStarAnim();
            }
        };
        if (self->tresureView) {
            self->tresureView->PlayAnim(std::move(revealed));
        } else {
            revealed();
        }
        // onFinish does not wait for revealed; it follows as soon as PlayAnim has been called.
        self->isMoveIn = false;
        if (onFinish) {
            onFinish();
        }
    };
    if (tresureView) {
        tresureView->MoveIn(std::move(entered));
    } else {
        entered();
    }
}

// In tresure mode this is a plain exit, and isGoTresure and checkPage are ignored. Otherwise the
// mission leaves first, then either MoveInTresure takes over with checkPage as its callback, or
// onFinish runs, not both.
void UIMissionBase::MoveOut(bool isGoTresure, Action checkPage, Action onFinish) {
    if (viewMode == ViewMode::Tresure) {
        if (tresureView) {
            tresureView->MoveOut(std::move(onFinish));
        } else if (onFinish) {
            onFinish();
        }
        return;
    }
    PopUpAnimStep::Play(popUpAnim, PopUpAnimStep::AnimType::Out,
                        [self = Engine::Ref<UIMissionBase>(this), isGoTresure,
                         checkPage = std::move(checkPage), onFinish = std::move(onFinish)] {
                            // If the widget is gone by now, the tresure step is dropped and
                            // onFinish runs instead, so the caller still hears of the end.
                            if (self && isGoTresure) {
                                self->MoveInTresure(checkPage);
                            } else if (onFinish) {
                                onFinish();
                            }
                        });
}

void UIMissionBase::tweenProgress(Action onFinish) {
    StartRoutine(reveal(Engine::Ref<UIMissionBase>(this), std::move(onFinish)));
}

// Shows result, bonus and total one after another, then runs the gauge and finally shows the
// reward. The Ref is a by-value parameter, so it lives in the routine across the waits.
Engine::Routine UIMissionBase::reveal(Engine::Ref<UIMissionBase> self, Action onFinish) {
    co_yield Engine::WaitForSeconds{self->waitFor(activeWaitMissionResult)};
    if (!self) {
        co_return;
    }
    SetActiveIfPresent(self->objResult, true);
    co_yield Engine::WaitForSeconds{self->waitFor(activeWaitMissionResultBonus)};
    if (!self) {
        co_return;
    }
    SetActiveIfPresent(self->objResultBonus, true);
    co_yield Engine::WaitForSeconds{self->waitFor(activeWaitMissionResultAll)};
    if (!self) {
        co_return;
    }
    SetActiveIfPresent(self->objResultAll, true);
    if (self->mission) {
        const Mission& shown = *self->mission;
        const std::int64_t need = self->maxProgress();
        // Progress 300 plus bonus 50 against a need of 500 gives 0.7, and 600 against 500 is
        // capped at 1. A maximum or need of 0 or less counts as full, which also avoids dividing
        // by zero.
        const float target =
            shown.ProgressMax() <= 0 || need <= 0
                ? 1.0f
                : std::min(1.0f, static_cast<float>(
                                     static_cast<double>(self->currentProgress() + self->missionEffectValue) /
                                     static_cast<double>(need)));
        // Normally the bar grows from the rate before this play; after a skip it starts from the
        // current rate.
        const float start = self->isAnimSkip ? shown.ProgressRate() : shown.PreviousProgressRate();
        // The gauge sound is kept for total-period missions whose progress really rose.
        if (shown.PeriodType() == PeriodType::Total && self->currentProgress() > shown.PreviousProgress()) {
            SoundManager::PlayPreset(Preset::SeGaugeUp);
        }
        Engine::TweenOptions options;
        options.time = DurationTweenProgress;
        options.delay = TweenSliderDalayTime;
        options.ease = Engine::Ease::Linear;
        Engine::Tweens::Value(
            self->GetSceneObject(), start, target,
            [self](float value) {
                // The tween can outlast the widget, so each step tests the Ref.
                if (self) {
                    self->setProgressSlider(value);
                }
            },
            std::move(options));
    }
    // Covers the tween's delay and its duration, so the reward appears after the bar has settled.
    // The wait also happens when there is no mission and no tween.
    co_yield Engine::WaitForSeconds{self->waitFor(DurationTweenProgress + TweenSliderDalayTime)};
    if (!self) {
        co_return;
    }
    SetActiveIfPresent(self->objResultRewardItem, true);
    self->setReceivableReward();
    if (onFinish) {
        onFinish();
    }
}

void UIMissionBase::showClearMark() {
    if (!isAnimSkip && isClear) {
        SetActiveIfPresent(nodeClear, true);
    }
}

void UIMissionBase::setReceivableReward() {
    showClearMark();
}

// The clear animation receives OnEndStarAnim as it is now, so the page must set that callback
// before this call.
void UIMissionBase::playClearEffect() {
    if (clearAnim) {
        clearAnim->OnEnd = OnEndStarAnim;
    }
    if (nodeClearEffect) {
        nodeClearEffect->SetInteger("Reward", 1);
    }
    if (missionCleaarEffect) {
        missionCleaarEffect->SetTrigger("MissionClear");
    }
    StartRoutine(clearTimeline(Engine::Ref<UIMissionBase>(this), isAnimSkip ? skipSpeed : 1.0f));
}

Engine::Routine UIMissionBase::clearTimeline(Engine::Ref<UIMissionBase> self, float speed) {
    // The wait shrinks by the speed factor: a speed of 2 halves it. After a skip this is the same
    // skipSpeed that SkipAnimation gives the effect animators.
    co_yield Engine::WaitForSeconds{StarAnimTime / speed};
    if (self && self->clearAnim) {
        self->clearAnim->PlayStarAnim();
    }
}

void UIMissionBase::MissionClearEvent(Action onFinish) {
    if (isAnimSkip) {
        clearAnimWait = 0.0f;
    }
    StartRoutine(clearStage(Engine::Ref<UIMissionBase>(this), std::move(onFinish)));
}

// A clear splits the wait in two: with a wait of 2 seconds the clear sound plays at 0, the reward
// sound at 1 and the stage ends at 2. A mission not cleared waits equally long in silence.
Engine::Routine UIMissionBase::clearStage(Engine::Ref<UIMissionBase> self, Action onFinish) {
    // Read once, so a later change to clearAnimWait does not shorten a stage already running.
    const float wait = self->clearAnimWait;
    if (self->isClear) {
        SoundManager::PlayPreset(Preset::SeMissionClear);
        co_yield Engine::WaitForSeconds{wait * 0.5f};
        if (!self) {
            co_return;
        }
        SoundManager::PlayPreset(Preset::SeGetReward);
        co_yield Engine::WaitForSeconds{wait * 0.5f};
    } else {
        co_yield Engine::WaitForSeconds{wait};
    }
    if (!self) {
        co_return;
    }
    // While onFinish runs, this flag is already true but isMoveIn is not yet reset.
    self->isMissionClearEventEnd = true;
    if (onFinish) {
        onFinish();
    }
    self->isMoveIn = false;
}

void UIMissionBase::SkipAnimation() {
    // Set first, so that whatever the enter's end callback starts already sees the skip.
    isAnimSkip = true;
    PopUpAnimStep::SkipEnter(popUpAnim);
    if (popUpAnim) {
        // Installed only after SkipEnter, because it replaces the end callback that MoveIn set;
        // the other order would lose the caller's onFinish.
        popUpAnim->SetOnEnd([self = Engine::Ref<UIMissionBase>(this)] {
            if (self && self->canvasGroup) {
                self->canvasGroup->SetInteractable(true);
            }
            if (self && self->popUpAnim) {
                self->popUpAnim->SetOnEnd(nullptr);
            }
        });
    }
    for (const auto& animator : {nodeClearEffect, missionCleaarEffect}) {
        if (animator) {
            animator->SetSpeed(skipSpeed);
        }
    }
    if (clearAnim) {
        clearAnim->SkipAnim();
    }
    setReceivableReward();
}

// Reports at most one post per widget. A failed post leaves isShared false, so a later successful
// one still counts.
void UIMissionBase::onPosted(bool success) {
    if (success && !isShared) {
        isShared = true;
        Adjust::AdjustController::OnPostedGame();
    }
}

// The position is that of the canvas group's transform, not the widget's own; without a group it
// reads as zero and setting it does nothing.
Engine::Vec3 UIMissionBase::LocalPosition() const {
    return canvasGroup ? canvasGroup->GetTransform()->LocalPosition() : Engine::Vec3{};
}

void UIMissionBase::SetLocalPosition(Engine::Vec3 position) {
    if (canvasGroup) {
        canvasGroup->GetTransform()->SetLocalPosition(position);
    }
}

// Rows listed in instancedObject are destroyed along with the widget; those already gone are
// passed over.
void UIMissionBase::OnDestroy() {
    OnEndStarAnim = nullptr;
    for (const auto& row : instancedObject) {
        if (row) {
            Engine::Destroy(row.Get());
        }
    }
    instancedObject.clear();
}

}  // namespace Brevant::UI::GameResult
