/*
 * Passes missions through the logic object to the view and plays the effects that follow a cleared
 * mission. SetMissions must come first, as PlayClearAnim and TryStageIndex read the results kept
 * in logic. The effects run as routines that wait out the length the view reports, then restore
 * the scrolling and call finish. The component's enabled flag serves as the lock: IsBusy is true
 * while it is off, and the methods that test it then refuse to start.
 */
#include "scenes/pregame/field/MissionFieldController.h"

#include <utility>

#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"
#include "ui/common/SetActiveIfPresent.h"

namespace Brevant::App::PreGame {
namespace {

using Extensions::ActionExtension;
using UI::SetActiveIfPresent;

}  // namespace

void MissionFieldController::OnCreate() {
    if (isAutoStart) {
        Init(StageType::Normal);
    }
}

void MissionFieldController::Init(StageType /*stageType*/) {
    if (view) {
        view->Init();
    }
}

// A cached secret mission wins; otherwise the first open one not yet complete, then the last open
// one. Ids count from 1 and positions from 0: with 1 and 2 complete and 3 open, the result is 2.
std::int32_t MissionFieldController::secretPointIndex() {
    auto& store = ScenePreGameArgs::GetMissions();
    if (store.CacheSecret) {
        return store.CacheSecret->MissionId() - 1;
    }
    std::shared_ptr<ClientData::Mission::SecretMission> lastOpen;
    for (const auto& mission : store.SecretMissions().Missions) {
        if (!mission->IsOpen()) {
            continue;
        }
        if (!mission->IsComplete()) {
            return mission->MissionId() - 1;
        }
        lastOpen = mission;
    }
    // Without an open secret mission the field opens on the first spot.
    return lastOpen ? lastOpen->MissionId() - 1 : 0;
}

void MissionFieldController::SetMissions(MissionList source, const ScenePreGameArgs& arguments, bool isSecret,
                                         std::int32_t pointIndex) {
    // SetData must run before ReferenceIndex is read below. A negative pointIndex asks for the
    // default focus.
    logic.SetData(std::move(source), arguments.IsAreaComplete);
    if (pointIndex < 0) {
        pointIndex = isSecret ? secretPointIndex() : logic.ReferenceIndex;
    }
    view->SetMission(logic.GetData(), pointIndex);
}

void MissionFieldController::PlayClearAnim(const std::function<void()>& noClear) {
    // Area completion is tested first, so a clear that also completes the area runs only
    // OnAllClearAnim.
    if (logic.IsAreaComplete) {
        ActionExtension::SafeCall(OnAllClearAnim);
    } else if (logic.IsCleared) {
        ActionExtension::SafeCall(OnClearAnim);
    } else {
        ActionExtension::SafeCall(noClear);
    }
}

bool MissionFieldController::TryStageIndex(std::int32_t /*id*/, std::function<void()> finish) {
    if (IsBusy()) {
        return false;
    }
    if (!logic.Next()) {
        // No mission follows, so only the clear effect plays, without taking the lock; finish
        // still runs although the result is false.
        playClear(std::move(finish));
        return false;
    }
    SetEnabled(false);
    playClearThenNext(std::move(finish));
    return true;
}

bool MissionFieldController::PlaySecretClearEffect(std::function<void()> finish) {
    if (IsBusy()) {
        return false;
    }
    SetEnabled(false);
    Engine::Ref<MissionFieldController> self(this);
    playClear([self, finish = std::move(finish)] {
        // clearRoutine leaves the lock alone, so it is released here, before finish, which may
        // then start another effect.
        if (self) {
            self->SetEnabled(true);
        }
        ActionExtension::SafeCall(finish);
    });
    return true;
}

void MissionFieldController::playClear(std::function<void()> finish) {
    StartRoutine(clearRoutine(Engine::Ref<MissionFieldController>(this), std::move(finish)));
}

void MissionFieldController::playClearThenNext(std::function<void()> finish) {
    StartRoutine(clearThenNextRoutine(Engine::Ref<MissionFieldController>(this), std::move(finish)));
}

// Static, with the controller passed as a Ref kept in the coroutine's frame, so that each resume
// can test whether it still exists. If it is gone, the routine ends without calling finish.
Engine::Routine MissionFieldController::clearRoutine(Engine::Ref<MissionFieldController> self,
                                                     std::function<void()> finish) {
    MissionFieldView& view = *self->view;
    view.SetScrollStop(true);
    // The position is kept across the wait so that the same spot gets its clear text back.
    const std::int32_t position = view.HideClearText();
    const float seconds = view.PlayMissionClear();
    co_yield Engine::WaitForSeconds{seconds};
    if (!self) {
        co_return;
    }
    view.ShowClearText(position);
    view.HideMissionClear();
    view.SetScrollStop(false);
    ActionExtension::SafeCall(finish);
}

Engine::Routine MissionFieldController::clearThenNextRoutine(Engine::Ref<MissionFieldController> self,
                                                             std::function<void()> finish) {
    MissionFieldView& view = *self->view;
    view.SetScrollStop(true);
    SetActiveIfPresent(self->objCoverBlock, true);
    // Works on the marker's spot rather than the focused one, and reads it before the wait.
    const std::int32_t marker = view.IndexChara();
    const float clearSeconds = view.PlayMissionClear();
    co_yield Engine::WaitForSeconds{clearSeconds};
    if (!self) {
        co_return;
    }
    // The lock opens after the clear effect, while objCoverBlock stays active until the
    // next-mission effect has ended.
    self->SetEnabled(true);
    view.HideMissionClear();
    view.ShowClearText(marker);
    view.SetScrollStop(false);
    const float openSeconds = view.PlayNextMissionEffect();
    co_yield Engine::WaitForSeconds{openSeconds};
    if (!self) {
        co_return;
    }
    view.HideNextMissionEffect();
    SetActiveIfPresent(self->objCoverBlock, false);
    ActionExtension::SafeCall(finish);
}

void MissionFieldController::PlayMissionAreaClearAnim(std::function<void()> OnFinish) {
    view->PlayAnimAreaClear(std::move(OnFinish));
}

void MissionFieldController::OnStartPuzzle(const std::shared_ptr<MissionBase>& received) {
    MissionFieldLogic::CacheMission(received);
}

void MissionFieldController::setChallengeEnabled(bool enabled) {
    if (challengeButton) {
        challengeButton->SetInteractable(enabled);
    }
}

// Holds scrolling and the challenge button for the length of the scripted scroll, and the callback
// gives both back. The busy lock is not taken, only respected.
void MissionFieldController::MoveIndex(std::int32_t index) {
    if (IsBusy()) {
        return;
    }
    view->SetScrollStop(true);
    setChallengeEnabled(false);
    Engine::Ref<MissionFieldController> self(this);
    view->MoveIndex(index, [self] {
        if (self) {
            self->view->SetScrollStop(false);
            self->setChallengeEnabled(true);
        }
    });
}

void MissionFieldController::ChangeMissionBg(bool isChange, std::function<void()> onEnd) {
    view->ActivityRewardInfo(!isChange);
    view->ChangeMissionBg(isChange, std::move(onEnd));
}

// A hidden field also stops scrolling, and showing it again lets it scroll.
void MissionFieldController::SetShown(bool isShown) {
    shown = isShown;
    view->SetShown(isShown);
    view->SetScrollStop(!isShown);
}

void MissionFieldController::OnDestroy() {
    OnClearAnim = nullptr;
    OnAllClearAnim = nullptr;
}

}  // namespace Brevant::App::PreGame
