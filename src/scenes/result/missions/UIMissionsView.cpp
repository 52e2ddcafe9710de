/*
 * Places the one widget that fits the play's game mode and runs it through its entrance, progress
 * and exit. Init chooses and fills the widget and then starts its animation; each stage hands a
 * callback to the next, and the last calls checkNextPage, which ends isTweening and shows
 * hideTarget again. Stage modes, score attack and event modes take separate branches, told apart
 * later by which widget reference is set. MoveOut hides hideTarget again and passes the caller's
 * callback to the widget that is present. A path that shows nothing must still reach checkNextPage
 * or the callback, or the page would stay blocked.
 */
#include "scenes/result/missions/UIMissionsView.h"

#include <utility>

#include "engine/routine/WaitInstructions.h"
#include "scenes/result/events/EventWidgetData.h"
#include "scenes/result/events/UIPopupTowerClearRewardController.h"
#include "ui/common/SetActiveIfPresent.h"

namespace Brevant::Scenes::GameResult::Missions {

using UI::SetActiveIfPresent;

using UI::GameResult::UIMissionBase;
using UI::GameResult::UIMissionMusic;
using UI::GameResult::UIMissionMusicTresure;
using UI::GameResult::UIMissionSecret;
using UI::GameResult::UIScoreAttack;

void UIMissionsView::Init(std::shared_ptr<UIMissionsModel> shown) {
    model = std::move(shown);
    switch (model->GameMode) {
        case Mode::ScoreAttack:
            // Both the template and the score data are needed. If one is missing, no widget is
            // placed, and actionMission falls through to actionEvent, which releases the page.
            if (scoreAttackPrefab && model->ScoreAttack) {
                instMissionMusic = scoreAttackPrefab->Instantiate(missionsGroup.Get());
                scoreAttack = instMissionMusic->GetComponent<UIScoreAttack>();
                if (scoreAttack) {
                    scoreAttack->Init(*model->ScoreAttack);
                }
            }
            break;
        case Mode::Secret:
            placeStageWidget(missionSecretPrefab);
            break;
        case Mode::Mission:
        case Mode::Extra:
            placeStageWidget(missionMusicPrefab);
            break;
        default:
            placeEventWidget();
            break;
    }
    actionMission();
}

void UIMissionsView::placeStageWidget(const std::shared_ptr<Engine::Template>& prefab) {
    if (!prefab) {
        return;
    }
    // The mode decides which component type is looked up on the new object, so at most one of
    // missionSecret and missionMusic is set.
    instMissionMusic = prefab->Instantiate(missionsGroup.Get());
    if (model->GameMode == Mode::Secret) {
        missionSecret = instMissionMusic->GetComponent<UIMissionSecret>();
    } else {
        missionMusic = instMissionMusic->GetComponent<UIMissionMusic>();
    }
    UIMissionMusic* widget = stageWidget();
    if (!widget) {
        return;
    }
    // The treasure is filled in either case. The mission part is left out when the mission was
    // already complete, because actionStage then shows the treasure panel alone.
    initMissionTresure(*widget);
    if (!isAllCleardTargetMission()) {
        widget->Init(*model);
    }
}

// Gives the stage kinds one common access; null means that the page has a score or event widget,
// or none at all.
UIMissionMusic* UIMissionsView::stageWidget() const {
    if (missionSecret) {
        return missionSecret.Get();
    }
    return missionMusic.Get();
}

bool UIMissionsView::isStageMode() const {
    return model && (model->GameMode == Mode::Mission || model->GameMode == Mode::Secret ||
                     model->GameMode == Mode::Extra);
}

// True when the cached mission is complete although isMusicMissionClear is not set for this play.
// With that flag set the answer is false even for a complete mission, so the clear is still played
// out.
bool UIMissionsView::isAllCleardTargetMission() const {
    if (!isStageMode() || model->Missions.isMusicMissionClear) {
        return false;
    }
    std::shared_ptr<App::ClientData::Mission::MissionBase> cached;
    switch (model->GameMode) {
        case Mode::Mission:
            cached = model->Missions.MusicMission();
            break;
        case Mode::Secret:
            cached = model->Missions.SecretMission();
            break;
        // Only the extra mode gets here, since isStageMode has already turned away everything
        // else.
        default:
            cached = model->Missions.ExMission();
    }
    return cached && cached->IsComplete();
}

bool UIMissionsView::hasTreasure() const {
    const auto* list = model && model->Result ? model->Result->TreasureList() : nullptr;
    return list && !list->empty();
}

void UIMissionsView::initMissionTresure(UIMissionBase& widget) const {
    if (!hasTreasure()) {
        return;
    }
    const auto& list = *model->Result->TreasureList();
    UIMissionMusicTresure::ClassData data;
    // The box number is the length of the list: three treasures give a count of 3 and three item
    // entries, even if two of them are the same item.
    data.DeedBoxNum = static_cast<std::int32_t>(list.size());
    for (const auto& treasure : list) {
        data.ItemLists.push_back({treasure.itemName, treasure.num, treasure.itemMstId});
    }
    widget.SetUITresure(data);
}

// The callback lives on the stage widget, so this works only after Init has placed one; otherwise
// the callback is dropped.
void UIMissionsView::OnEndStarAnim(Action callback) {
    if (UIMissionMusic* widget = stageWidget()) {
        widget->OnEndStarAnim = std::move(callback);
    }
}

// Wraps checkNextPage for widgets that may call back late, and does nothing once the view is gone.
UIMissionsView::Action UIMissionsView::checkNextPageAction() {
    return [self = Engine::Ref<UIMissionsView>(this)] {
        if (self) {
            self->checkNextPage();
        }
    };
}

void UIMissionsView::actionMission() {
    isTweening = true;
    // hideTarget stays hidden until checkNextPage releases the page.
    SetActiveIfPresent(hideTarget, false);
    if (UIMissionMusic* widget = stageWidget()) {
        // The widget is shifted sideways before actionStage starts its entrance, so that it does
        // not show in its final place first.
        widget->SetLocalPosition({addRightOutPosX, 0.0f, 0.0f});
        actionStage(*widget);
        return;
    }
    if (scoreAttack) {
        actionScoreAttack();
        return;
    }
    actionEvent();
}

void UIMissionsView::actionStage(UIMissionMusic& widget) {
    if (isAllCleardTargetMission()) {
        widget.MoveInTresure(checkNextPageAction());
        return;
    }
    // The steps run strictly one after another: move in, progress, clear event, then
    // checkNextPage. Each callback holds a reference to the widget and stops if it has been
    // destroyed meanwhile.
    const Engine::Ref<UIMissionMusic> placed(&widget);
    auto next = checkNextPageAction();
    widget.MoveIn([placed, next] {
        if (!placed) {
            return;
        }
        placed->tweenProgress([placed, next] {
            if (placed) {
                placed->MissionClearEvent(next);
            }
        });
    });
}

void UIMissionsView::actionScoreAttack() {
    auto next = checkNextPageAction();
    const Engine::Ref<UIScoreAttack> placed = scoreAttack;
    scoreAttack->MoveIn([placed, next] {
        if (!placed) {
            return;
        }
        placed->tweenProgress([placed, next] {
            // The reward popup takes over next and runs it when done. Without rewards, or with the
            // widget gone, next runs directly so that the page is still released.
            if (placed && placed->GetRewardCount() > 0) {
                placed->OpenGetRewardPopup(next);
            } else {
                next();
            }
        });
    });
}

void UIMissionsView::checkNextPage() {
    if (isStageMode()) {
        // While the clear event of a stage widget has not ended, the call is ignored and the page
        // stays in its tweening state; a later call has to release it. Score and event modes are
        // released on the first call.
        if (const UIMissionMusic* widget = stageWidget(); widget && !widget->IsMissionClearEventEnd()) {
            return;
        }
    }
    isTweening = false;
    SetActiveIfPresent(hideTarget, true);
}

// Only a widget that reports IsMoveIn is skipped, so a touch at another time has no effect. At
// most one of these widgets exists, because Init places a single one.
void UIMissionsView::SkipAnim() {
    if (UIMissionMusic* widget = stageWidget(); widget && widget->IsMoveIn()) {
        widget->SkipAnimation();
    }
    if (scoreAttack && scoreAttack->IsMoveIn()) {
        scoreAttack->SkipAnimation();
    }
    if (eventMacaron && eventMacaron->IsMoveIn) {
        eventMacaron->SkipAnimation();
    }
    if (eventMacaronBonusStage && eventMacaronBonusStage->IsMoveIn) {
        eventMacaronBonusStage->SkipAnimation();
    }
    if (eventTower && eventTower->IsMoveIn) {
        eventTower->SkipAnimation();
    }
}

void UIMissionsView::MoveOut(Action onEnd) {
    isTweening = true;
    SetActiveIfPresent(hideTarget, false);
    // With no widget there is nothing to move, so the caller's callback runs at once and without
    // the wait.
    if (!instMissionMusic) {
        if (onEnd) {
            onEnd();
        }
        return;
    }
    StartRoutine(moveOutAfterWait(Engine::Ref<UIMissionsView>(this), std::move(onEnd)));
}

// Waits TweenMoveOutWait and then hands onEnd to the widget that is present. A stage widget also
// learns whether there is treasure and gets the release callback. A tower moves out this way only
// when it has treasure; without it, the last branch runs onEnd directly.
Engine::Routine UIMissionsView::moveOutAfterWait(Engine::Ref<UIMissionsView> self, Action onEnd) {
    co_yield Engine::WaitForSeconds{TweenMoveOutWait};
    if (!self) {
        co_return;
    }
    if (UIMissionMusic* widget = self->stageWidget()) {
        widget->MoveOut(self->hasTreasure(), self->checkNextPageAction(), std::move(onEnd));
    } else if (self->scoreAttack) {
        self->scoreAttack->MoveOut(std::move(onEnd));
    } else if (self->eventMacaron) {
        self->eventMacaron->MoveOut(std::move(onEnd));
    } else if (self->eventMacaronBonusStage) {
        self->eventMacaronBonusStage->MoveOut(std::move(onEnd));
    } else if (self->eventTower && self->hasTowerTreasure()) {
        self->eventTower->MoveOut(self->checkNextPageAction(), std::move(onEnd));
    } else if (onEnd) {
        onEnd();
    }
}

void UIMissionsView::placeEventWidget() {
    // Keeps the new object in instMissionMusic, so that MoveOut and OnDestroy treat event widgets
    // like the others, and returns null when the template is missing.
    auto place = [this](const std::shared_ptr<Engine::Template>& prefab) {
        instMissionMusic = prefab ? prefab->Instantiate(missionsGroup.Get()) : nullptr;
        return instMissionMusic.Get();
    };
    switch (model->GameMode) {
        case Mode::Macaron:
            if (Engine::SceneObject* placed = place(eventMacaronPrefab)) {
                eventMacaron = placed->GetComponent<UIEventMacaron>();
                if (eventMacaron) {
                    eventMacaron->SetUI(EventWidgetData::Macaron());
                }
            }
            return;
        case Mode::MacaronBonusStage:
            if (Engine::SceneObject* placed = place(eventMacaronBonusStagePrefab)) {
                eventMacaronBonusStage = placed->GetComponent<UIEventMacaronBonusStage>();
                if (eventMacaronBonusStage) {
                    eventMacaronBonusStage->SetUI(EventWidgetData::BonusStage());
                }
            }
            return;
        case Mode::Tower:
            if (Engine::SceneObject* placed = place(eventTowerPrefab)) {
                eventTower = placed->GetComponent<UIEventTower>();
                // The tower reply is present only if the result's source holds that type;
                // otherwise the tower is shown without its event points.
                const auto* reply = model->Result ? std::get_if<Data::TypeMap::GameResult::Parameter::Tower>(
                                                        &model->Result->GetSource())
                                                  : nullptr;
                if (eventTower) {
                    eventTower->SetUI(EventWidgetData::Tower());
                    if (reply) {
                        eventTower->SetUIEventPoint(EventWidgetData::TowerPoints(*reply));
                    }
                }
            }
            return;
        // A mode without a widget leaves every reference empty, and actionEvent then releases the
        // page.
        default:
            return;
    }
}

bool UIMissionsView::hasTowerTreasure() const {
    const auto* treasure = model && model->Result ? model->Result->TowerTreasureList() : nullptr;
    return treasure && !treasure->empty();
}

void UIMissionsView::actionEvent() {
    auto next = checkNextPageAction();
    if (eventMacaron) {
        const Engine::Ref<UIEventMacaron> placed = eventMacaron;
        eventMacaron->MoveIn([placed, next] {
            if (placed) {
                placed->tweenProgress(next);
            }
        });
        return;
    }
    if (eventMacaronBonusStage) {
        const Engine::Ref<UIEventMacaronBonusStage> placed = eventMacaronBonusStage;
        eventMacaronBonusStage->MoveIn([placed, next] {
            if (placed) {
                placed->tweenProgress(next);
            }
        });
        return;
    }
    // Also the way out for a page on which no widget could be placed.
    if (!eventTower) {
        checkNextPage();
        return;
    }
    // Without the flag the tower plays its full entrance and progress, and the clear rewards
    // follow. With it, the event point panel alone moves in, provided there is treasure to show.
    if (!model->Missions.isMusicMissionClear) {
        const Engine::Ref<UIEventTower> placed = eventTower;
        const Engine::Ref<UIMissionsView> self(this);
        eventTower->MoveIn([placed, self] {
            if (placed) {
                placed->tweenProgress([self] {
                    if (self) {
                        self->openTowerClearRewards();
                    }
                });
            }
        });
    } else if (hasTowerTreasure()) {
        eventTower->MoveInEventPoint(next);
    } else {
        // A tower whose mission is done and that found nothing shows no panel: the page is released.
        checkNextPage();
    }
}

// The popup gets a copy of next and runs it later. If there are no rows, or the popup does not
// open, next is called here so that the page does not wait forever.
void UIMissionsView::openTowerClearRewards() {
    auto rows = EventWidgetData::TowerClearRewards();
    auto next = checkNextPageAction();
    if (rows.empty() || !UIPopupTowerClearRewardController::Open(next, rows)) {
        next();
    }
}

// The view destroys the widget object it instantiated, whichever mode it was made for.
void UIMissionsView::OnDestroy() {
    if (instMissionMusic) {
        Engine::Destroy(instMissionMusic.Get());
    }
}

}  // namespace Brevant::Scenes::GameResult::Missions
