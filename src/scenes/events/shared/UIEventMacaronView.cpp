#include "scenes/events/shared/UIEventMacaronView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/defines/SoundDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/time/DateUtil.h"
#include "player/DataManager.h"
#include "scenes/events/shared/macaron/MacaronPageTexts.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Events {

using Macaron::MacaronPageTexts;

void UIEventMacaronView::Init(Macaron::ClassMacaronData data) {
    macaronData = std::move(data);
    playingMissinNo = 0;
    UI::SetActiveIfPresent(objSkipCover, false);
    UI::SetActiveIfPresent(nodeHide, false);
    if (const auto* first = row(0)) {
        setUIMission(*first);
    }
}

void UIEventMacaronView::SetEventFinishedImageEnabled(const std::function<void()>& onFinished) {
    const auto& event = Core::Manager::DataManager::Instance().GetEventCycleMst();
    const bool running =
        event && Common::Utility::DateUtil::IsRange(event->eventStartTime, event->eventEndTime);
    if (buttonChanceTime) {
        buttonChanceTime->SetInteractable(running);
    }
    Extensions::ActionExtension::SafeCall(onFinished);
}

const Macaron::MacaronMissionData* UIEventMacaronView::row(std::int32_t index) const {
    const auto& rows = macaronData.MissionList;
    return index >= 0 && index < static_cast<std::int32_t>(rows.size()) ? &rows[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

void UIEventMacaronView::setUIMission(const Macaron::MacaronMissionData& mission) {
    UI::SetTextIfPresent(textMissionInfo, mission.Description);
    UI::SetTextIfPresent(textMissionNo, std::to_string(mission.MissionNo));
    setTotal(isBroughtForward && isSkipAnim ? mission.ProgressAfter : mission.ProgressBefore);
    UI::SetTextIfPresent(countUpObject.TextMax, "/" + std::to_string(mission.ProgressMax));
    setGauge(MacaronPageTexts::GaugeTo(mission.ProgressBefore, mission.ProgressMax));
    UI::SetTextIfPresent(rewardCount, "×" + std::to_string(mission.RewardItemNum));
}

void UIEventMacaronView::setTotal(std::int32_t total) {
    UI::SetTextIfPresent(countUpObject.TextTotal, std::to_string(total));
}

void UIEventMacaronView::setGauge(float progress) {
    if (rectGauge) {
        rectGauge->SetAnchorMax({std::clamp(progress, 0.0f, 1.0f), 1.0f});
    }
}

void UIEventMacaronView::PlayGuageAnim() {
    if (isSkipAnim) {
        return;
    }
    const auto* mission = row(playingMissinNo);
    if (!mission) {
        completeProgressSlider();
        return;
    }
    UI::SetActiveIfPresent(objSkipCover, true);
    UI::SetActiveIfPresent(countUpObject.Root, true);
    setTotal(mission->ProgressBefore);
    UI::SetTextIfPresent(countUpObject.TextMax, "/" + std::to_string(mission->ProgressMax));
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeMacaronFill);
    const Engine::Ref<UIEventMacaronView> self(this);
    Engine::TweenOptions options;
    options.time = missionProgressSliderAnimTime;
    options.delay = missionProgressSliderAnimDelay;
    options.onComplete = [self] {
        if (self) {
            self->completeProgressSlider();
        }
    };
    Engine::Tweens::Value(
        GetSceneObject(), MacaronPageTexts::GaugeFrom(mission->ProgressBefore, mission->ProgressMax),
        MacaronPageTexts::GaugeTo(mission->ProgressAfter, mission->ProgressMax),
        [self](float progress) {
            if (self) {
                self->setProgressSlider(progress);
            }
        },
        std::move(options));
}

void UIEventMacaronView::setProgressSlider(float progress) {
    if (isSkipAnim) {
        return;
    }
    if (const auto* mission = row(playingMissinNo)) {
        setTotal(MacaronPageTexts::CountAt(progress, mission->ProgressMax));
    }
    setGauge(progress);
}

void UIEventMacaronView::completeProgressSlider() {
    const auto* mission = row(playingMissinNo);
    if (mission) {
        setTotal(mission->ProgressAfter);
    }
    if (isSkipAnim) {
        return;
    }
    if (!mission || !mission->isClear) {
        endCountUp();
        return;
    }
    // A cleared row moves the panel on: to the next row's run, or to the page state after the last.
    ++playingMissinNo;
    isBroughtForward = true;
    if (const auto* next = row(playingMissinNo)) {
        setUIMission(*next);
    } else {
        SetEventFinishedImageEnabled(nullptr);
    }
    PlayGuageAnim();
}

void UIEventMacaronView::endCountUp() {
    UI::SetActiveIfPresent(objSkipCover, false);
    ActivityHideObject(true);
}

void UIEventMacaronView::OnClickSkip() {
    const auto& rows = macaronData.MissionList;
    if (!rows.empty()) {
        playingMissinNo = static_cast<std::int32_t>(rows.size()) - 1;
        const auto& last = rows.back();
        setUIMission(last);
        setProgressSlider(last.ProgressMax > 0
                              ? static_cast<float>(last.ProgressAfter) / static_cast<float>(last.ProgressMax)
                              : 1.0f);
    }
    isSkipAnim = true;
    SetEventFinishedImageEnabled(nullptr);
    endCountUp();
    UI::SetActiveIfPresent(countUpObject.Root, true);
}

void UIEventMacaronView::ActivityHideObject(bool shown) {
    UI::SetActiveIfPresent(nodeHide, shown);
}

}  // namespace Brevant::Scenes::Events
