/*
 * Shows one mission out of the day's list and plays its reveal. Init() picks the mission by index
 * and draws the state before the play, leaving out the star that was just earned. tweenProgress()
 * then starts revealDaily(), which moves the bar, lights that star and either finishes or hands
 * the finish callback to the reward popup. SkipAnimation() puts the end state up directly and sets
 * the flag that removes the routine's pause.
 */
#include "scenes/result/missions/UIMissionDaily.h"

#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"
#include "ui/common/SetActiveIfPresent.h"
#include "scenes/result/itemandscore/UIPopupScoreResultDailyMissionController.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::UI::GameResult {
namespace {

using UI::SetActiveIfPresent;

// The sign is tested before the cast, since a negative int would turn into a huge unsigned value.
// With three entries, 0 to 2 pass and 3 fails.
bool validIndex(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

// Null entries are passed over and the first mission with the index wins. Without a match
// dailyMission stays null, and the bar starts at zero.
void UIMissionDaily::Init(const std::vector<std::shared_ptr<Daily>>& dailyMissions, bool isInitClear, int index) {
    indexDaily = index;
    dailyMission = nullptr;
    for (const auto& daily : dailyMissions) {
        if (daily && daily->Index() == index) {
            dailyMission = daily;
            break;
        }
    }
    init(dailyMission, std::nullopt, isInitClear, 0);
    // Complete, but not through this play: only then does the cleared group replace the mission
    // group. It needs isClear, so it has to follow init().
    const bool doneBefore = !isClear && dailyMission && dailyMission->IsComplete();
    SetActiveIfPresent(missionGroup, !doneBefore);
    SetActiveIfPresent(missionClearGroup, doneBefore);
    // The bar starts from the rate before the play, which is also where revealDaily() begins its
    // tween.
    setProgressSlider(dailyMission ? dailyMission->PreviousProgressRate() : 0.0f);
    int cleared = 0;
    for (const auto& daily : dailyMissions) {
        cleared += daily && daily->IsServerClear() ? 1 : 0;
    }
    setStar(cleared);
}

void UIMissionDaily::setStar(int count) {
    for (std::size_t i = 0; i < arrImageStar.size(); ++i) {
        // With a count of 2, a clear and indexDaily 1, star 0 is on and star 1 stays off until
        // setEffectClearStar().
        const int at = static_cast<int>(i);
        // The star this play cleared lights later, once the bar has filled.
        SetActiveIfPresent(arrImageStar[i], at < count && !(isClear && at == indexDaily));
    }
}

void UIMissionDaily::setEffectClearStar() {
    if (isClear && validIndex(indexDaily, arrImageLightStar.size())) {
        SetActiveIfPresent(arrImageLightStar[static_cast<std::size_t>(indexDaily)], true);
    }
}

// Only the bar follows the argument. The texts come from the mission's current values, so they
// already show the final count while the bar is moving.
void UIMissionDaily::setProgressSlider(float progress) {
    if (sliderProgress) {
        sliderProgress->SetValue(progress);
    }
    if (!dailyMission || !textProgressCount || !textProgressMax) {
        return;
    }
    SetTextIfPresent(textProgressMsg, dailyMission->Description());
    textProgressCount->SetText(dailyMission->GetTextProgress(dailyMission->ProgressCurrent()));
    textProgressMax->SetText("/" + dailyMission->GetTextProgress(dailyMission->ProgressMax()));
}

void UIMissionDaily::setReceivableReward() {
    if (isClear && dailyMission && dailyMission->IsComplete()) {
        clearAnimWait = ClearWaitTime;
    }
}

void UIMissionDaily::SkipAnimation() {
    for (const auto& light : arrImageLightStar) {
        // The speed is set before setEffectClearStar() activates the light, so its animation
        // already starts fast. Empty slots and lights without an animator are passed over.
        if (auto* animator = light ? light->GetComponent<Engine::StateAnimator>() : nullptr) {
            animator->SetSpeed(skipSpeed);
        }
    }
    setEffectClearStar();
    setProgressSlider(dailyMission ? dailyMission->ProgressRate() : 1.0f);
    isAnimSkip = true;
}

void UIMissionDaily::tweenProgress(Action onFinish) {
    StartRoutine(revealDaily(Engine::Ref<UIMissionDaily>(this), std::move(onFinish)));
}

Engine::Routine UIMissionDaily::revealDaily(Engine::Ref<UIMissionDaily> self, Action onFinish) {
    if (self->dailyMission) {
        // This reference is used only before the co_yield, so it does not depend on dailyMission
        // staying the same during the pause.
        const auto& daily = *self->dailyMission;
        if (daily.ProgressCurrent() > daily.PreviousProgress()) {
            Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeGaugeUp);
        }
        Engine::TweenOptions options;
        options.time = DurationTweenProgress;
        options.delay = TweenSliderDalayTime;
        // When skipping, both ends of the tween are the final rate, so the bar does not jump back.
        const float from = self->isAnimSkip ? daily.ProgressRate() : daily.PreviousProgressRate();
        // The tween can call back after the widget is gone, hence the captured Ref and the test.
        Engine::Tweens::Value(self->GetSceneObject(), from, daily.ProgressRate(), [self](float value) {
            if (self) {
                self->setProgressSlider(value);
            }
        }, options);
    }
    // Covers the tween's delay and duration, 0.8 s in total, so the star lights on a full-length
    // bar movement; zero when skipping.
    co_yield Engine::WaitForSeconds{self->waitFor(DurationTweenProgress + TweenSliderDalayTime)};
    self->setEffectClearStar();
    if (!self->isClear) {
        Extensions::ActionExtension::SafeCall(onFinish);
        co_return;
    }
    // From here the popup owns the end of the reveal, so onFinish must not be called here as well.
    self->openRewardPopup(std::move(onFinish));
}

void UIMissionDaily::openRewardPopup(Action onFinish) const {
    using Popup = Scenes::GameResult::ItemAndScore::UIPopupScoreResultDailyMissionController;
    const auto& store = Core::Manager::DataManager::Instance().GetMissions();
    Popup::ClassData data;
    // A missing reward item leads to id 0 and an empty name instead of stopping the popup.
    const auto item = dailyMission ? dailyMission->RewardItemMaster() : nullptr;
    data.itemId = item ? item->itemMstId : 0;
    data.itemName = item ? item->itemName : std::string();
    data.itemNum = dailyMission ? dailyMission->RewardCount() : 0;
    data.isDailyUp = store.IsCampaignDailyMission();
    data.DailyBonusValue = store.DailyMissionCampaignValue();
    // Copied rather than moved, because the fallback below still needs the callback.
    data.onFinish = onFinish;
    if (!Popup::Open(std::move(data))) {
        // Without the popup's template the reveal still ends.
        Extensions::ActionExtension::SafeCall(onFinish);
    }
}

}  // namespace Brevant::UI::GameResult
