/*
 * Drives a result shown in two stages, the tower view and then the event points view in its place.
 * SetUI stores the play's data and fills the texts, icons and step markers, and tweenProgress runs
 * the timed reveal that moves the gauge from its old share to its new one. Gauge and markers are
 * both measured against the last step's target, so they line up. viewMode records the current
 * stage, and MoveOut reads it to choose which view leaves. SetUI has to run before the reveal,
 * which reads the stored data.
 */
#include "scenes/result/events/UIEventTower.h"

#include <algorithm>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/LayoutRect.h"
#include "engine/tween/Tweens.h"
#include "foundation/bridges/attribution/AdjustController.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "scenes/result/events/EventEffectLookup.h"
#include "scenes/result/events/EventResultText.h"
#include "scenes/result/events/PanelMotion.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/picture/ScreenShare.h"

namespace Brevant::Scenes::GameResult {

using UI::SetActiveIfPresent;

namespace {

using Extensions::ActionExtension;

// Turns a count into a gauge position. The clamp holds overshoot, so 120 of 100 gives 1 and -5 of
// 100 gives 0. A max of zero or less gives 1, which also keeps the division away from zero.
float towerShare(std::int64_t value, std::int64_t max) {
    if (max <= 0) {
        return 1.0f;
    }
    return std::clamp(static_cast<float>(static_cast<double>(value) / static_cast<double>(max)), 0.0f, 1.0f);
}

}  // namespace

std::string UIEventTower::ClassData::Goal() const {
    return EventResultText::Goal(Description, ProgressMax);
}

// With a Total period, base 20, result 50, bonus 10 and a last target of 100, this gives 0.2 and
// 0.6; with another period the base counts as 0 and the gauge starts empty.
std::pair<float, float> UIEventTower::ClassData::GaugeRange() const {
    return {towerShare(ProgressBase(), ProgressMax), towerShare(ProgressResult() + MemberBonus(), ProgressMax)};
}

// With targets 30, 60 and 100 and a ProgressMax of 100, step 1 sits at 0.6. An index past the
// array gives 1 instead of reading outside it.
float UIEventTower::ClassData::StepShare(std::size_t step) const {
    return step < Steps ? towerShare(ProgressStep[step], ProgressMax) : 1.0f;
}

void UIEventTower::SetUI(ClassData data) {
    using EventResultText::N0;
    classData = std::move(data);
    const std::string goal = classData->Goal();
    UI::SetTextIfPresent(textMissionName, goal);
    UI::SetTextIfPresent(textMissionNameCondition, goal);
    // Both goal texts are set before this test because either layout may be the one shown. Without
    // a condition nothing below is filled, so those widgets keep their old content.
    if (!classData->isCondition) {
        SetActiveIfPresent(objNormal, false);
        SetActiveIfPresent(objNoCondition, true);
        return;
    }
    // For base 20, result 50 and bonus 10 the three texts start with 30, +10 and 60: the play's
    // own gain, the bonus, and the total the gauge ends on.
    UI::SetTextIfPresent(textResultValue, N0(classData->ProgressResult() - classData->ProgressBase()));
    UI::SetTextIfPresent(textBonus, "+" + N0(classData->MemberBonus()));
    UI::SetTextIfPresent(textSliderProgressPlay, N0(classData->ProgressResult() + classData->MemberBonus()));
    UI::SetTextIfPresent(textSliderProgressMax, "/" + N0(classData->ProgressMax));
    bonusGrid.SetUIMember(classData->Members, classData->MemberHelper, FindTowerEventEffect);
    setStepIcons();
    placeStepMarkers();
    SetActiveIfPresent(objTwitterButton, classData->ClearResult == 3);
    if (sliderProgress && classData->PeriodType == Period::Play) {
        sliderProgress->GetSceneObject()->SetActive(false);
    }
}

void UIEventTower::setStepIcons() {
    const auto& tower = Core::Manager::DataManager::Instance().GetMissions().EventTower();
    auto show = [](const std::vector<Engine::Ref<Engine::ImageWidget>>& images,
                   const App::ClientData::EventTowerMissions::StepIcons& icons) {
        // Stops at the shorter list; an empty entry on either side leaves that image's sprite as
        // it was.
        for (std::size_t i = 0; i < images.size() && i < icons.size(); ++i) {
            if (images[i] && icons[i]) {
                images[i]->SetSprite(icons[i]);
            }
        }
    };
    show(imageStepIconEffect, tower.spriteStepIconBig);
    show(imageStepIconSlider, tower.spriteStepIcon);
}

void UIEventTower::placeStepMarkers() {
    // Without a last target the markers would have no place on the gauge.
    const bool placed = classData->ProgressMax > 0;
    for (std::size_t i = 0; i < sliderStep.size(); ++i) {
        if (!sliderStep[i]) {
            continue;
        }
        sliderStep[i]->SetActive(placed);
        if (!placed) {
            continue;
        }
        const float share = classData->StepShare(i);
        Engine::LayoutRect* marker = Engine::LayoutRect::Ensure(sliderStep[i].Get());
        // Equal left and right anchors pin the marker to one point of the gauge's width, and the
        // zero x position below puts it exactly there. The y values are read back so that the
        // vertical layout survives.
        marker->SetAnchorMin({share, marker->AnchorMin().y});
        marker->SetAnchorMax({share, marker->AnchorMax().y});
        marker->SetAnchoredPosition({0.0f, marker->AnchoredPosition().y});
    }
}

void UIEventTower::MoveIn(Action onFinish) {
    IsMoveIn = true;
    viewMode = ViewMode::Tower;
    PanelMotion::Play(*this, popUpAnim, PanelMotion::AnimType::In, std::move(onFinish));
}

void UIEventTower::tweenProgress(Action onFinish) {
    // A base step of 3 means that no step was left to reach, so the reveal is passed over and the
    // caller goes on at once.
    if (!classData || classData->ClearBase() == 3) {
        ActionExtension::SafeCall(onFinish);
        return;
    }
    StartRoutine(procWaitAnimation(Engine::Ref<UIEventTower>(this), std::move(onFinish)));
}

// Without a skip the result appears at 0.5 seconds, the bonus and the gauge at 1.0, and the clear
// effect at 2.3. The caller is called back at 2.3 if no step was cleared, or at 4.3 after the
// effect.
Engine::Routine UIEventTower::procWaitAnimation(Engine::Ref<UIEventTower> self, Action onFinish) {
    co_yield Engine::WaitForSeconds{self->waitOf(0.5f)};
    SetActiveIfPresent(self->objResult, true);
    co_yield Engine::WaitForSeconds{self->waitOf(0.5f)};
    SetActiveIfPresent(self->objResultBonus, true);
    const auto [from, to] = self->classData->GaugeRange();
    // The sound plays only if the gauge will really move; a gauge already full at the start has
    // equal ends.
    if (from < to) {
        Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeGaugeUp);
    }
    SetActiveIfPresent(self->objResultAll, true);
    // Set before the tween because its 0.2 second delay would otherwise leave the previous value
    // on view.
    self->setProgressSlider(from);
    Engine::TweenOptions options;
    options.time = 0.6f;
    options.delay = 0.2f;
    // The callback runs after this statement has returned, so it holds its own handle and tests it
    // on each step.
    Engine::Tweens::Value(self->GetSceneObject(), from, to, [self](float value) {
        if (self) {
            self->setProgressSlider(value);
        }
    }, options);
    // Delay and tween take 0.8 seconds together, so an unskipped gauge has arrived before this
    // wait ends; the line below then sets the exact end value.
    co_yield Engine::WaitForSeconds{self->waitOf(1.3f)};
    self->setProgressSlider(to);
    const auto& cleared = self->classData->OriginData.stage.clearStepList;
    if (!cleared || cleared->empty()) {
        ActionExtension::SafeCall(onFinish);
        co_return;
    }
    if (self->rootClearAnimation) {
        // The speed is raised before the trigger, so a skipped clear effect runs fast from its
        // first frame.
        if (self->isAnimSkip) {
            self->rootClearAnimation->SetSpeed(100.0f);
        }
        self->rootClearAnimation->SetTrigger(ClearTrigger);
    }
    // The last entry of the list counts as the highest step reached: a list of 1 and 2 lights
    // icons 0 and 1 and hides icon 2. The floor at zero keeps a negative step from becoming a huge
    // unsigned number.
    const auto reached = static_cast<std::size_t>(std::max(0, cleared->back()));
    for (std::size_t i = 0; i < self->objEffectStepIcon.size(); ++i) {
        SetActiveIfPresent(self->objEffectStepIcon[i], i < reached);
    }
    co_yield Engine::WaitForSeconds{self->waitOf(2.0f)};
    ActionExtension::SafeCall(onFinish);
}

void UIEventTower::setProgressSlider(float progress) {
    if (!sliderProgress) {
        return;
    }
    sliderProgress->SetValue(progress);
    if (!classData || !imageSlider) {
        return;
    }
    // Later matches overwrite earlier ones, so the targets must ascend. With shares 0.3, 0.6 and 1
    // and a progress of 0.7, sprite 0 is set first and then sprite 1, which stays. Below the first
    // share the image keeps its current sprite.
    for (std::size_t i = 0; i < Steps && i < spriteGuage.size(); ++i) {
        if (progress >= classData->StepShare(i) && spriteGuage[i]) {
            imageSlider->SetSprite(spriteGuage[i]);
        }
    }
}

void UIEventTower::SkipAnimation() {
    isAnimSkip = true;
    // Interaction is handed back from the completion callback, which may run later, hence the
    // handle and the two checks.
    PanelMotion::SkipIn(popUpAnim, [self = Engine::Ref<UIEventTower>(this)] {
        if (self && self->canvasGroup) {
            self->canvasGroup->SetInteractable(true);
        }
    });
}

void UIEventTower::SetUIEventPoint(UIEventTowerEventPointView::ClassData data) {
    if (viewEventPoint) {
        viewEventPoint->SetUI(std::move(data));
    }
}

void UIEventTower::moveInPoints(Action onFinish) {
    if (!viewEventPoint) {
        ActionExtension::SafeCall(onFinish);
        return;
    }
    // onFinish runs first and the handle is tested after it, so the reveal of the points starts
    // only if the view is still there.
    viewEventPoint->MoveIn([points = viewEventPoint, onFinish = std::move(onFinish)] {
        ActionExtension::SafeCall(onFinish);
        if (points) {
            points->playAnim();
        }
    });
}

// Goes straight to the second stage. Setting viewMode makes the next MoveOut dismiss the points
// view and not the tower.
void UIEventTower::MoveInEventPoint(Action onFinish) {
    if (canvasGroup) {
        canvasGroup->GetSceneObject()->SetActive(false);
    }
    viewMode = ViewMode::EventPoint;
    moveInPoints(std::move(onFinish));
}

// Meant to be called once per stage. In the tower stage it swaps the views and reports through
// onFinishTower once the points view is in; in the points stage it reports through onFinishPoint.
// Each call uses just one of the two callbacks.
void UIEventTower::MoveOut(Action onFinishTower, Action onFinishPoint) {
    if (viewMode == ViewMode::EventPoint) {
        if (viewEventPoint) {
            viewEventPoint->MoveOut(std::move(onFinishPoint));
        } else {
            ActionExtension::SafeCall(onFinishPoint);
        }
        return;
    }
    if (viewMode != ViewMode::Tower) {
        return;
    }
    // Changed before the animation starts, so a call made during it already counts as the points
    // stage.
    viewMode = ViewMode::EventPoint;
    PanelMotion::Play(*this, popUpAnim, PanelMotion::AnimType::Out,
                      [self = Engine::Ref<UIEventTower>(this), onFinishTower = std::move(onFinishTower)] {
                          if (!self) {
                              return;
                          }
                          if (self->canvasGroup) {
                              self->canvasGroup->GetSceneObject()->SetActive(false);
                          }
                          self->moveInPoints(onFinishTower);
                      });
}

void UIEventTower::OnClickShareTwitter() {
    if (!classData) {
        return;
    }
    const std::string text = Localizer::LocalizeUtil::GetString(ShareText, classData->EventTitle, classData->Goal());
    UI::ScreenShare::Post(text, [self = Engine::Ref<UIEventTower>(this)](bool success) {
        // isShared limits the report to the first successful post, however often the button is
        // used.
        if (success && self && !self->isShared) {
            self->isShared = true;
            Adjust::AdjustController::OnPostedGame();
        }
    });
}

}  // namespace Brevant::Scenes::GameResult
