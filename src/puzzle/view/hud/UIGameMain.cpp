#include "puzzle/view/hud/UIGameMain.h"

#include "engine/animation/StateAnimator.h"
#include "engine/loop/Application.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"
#include "puzzle/skills/SupportSkillManager.h"
#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/input/PuzzleTapManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/Timer.h"
#include "puzzle/view/UIPopupEncoreConfirm.h"
#include "puzzle/view/UIPopupPause.h"
#include "puzzle/view/hud/UICoin.h"
#include "puzzle/view/hud/UICombo.h"
#include "puzzle/view/hud/UICountdownTimer.h"
#include "puzzle/view/hud/UIFever.h"
#include "puzzle/view/hud/UIMission.h"
#include "puzzle/view/hud/UIMissionMacaronBonus.h"
#include "puzzle/view/hud/UIScore.h"
#include "puzzle/view/hud/UISkillMeter.h"
#include "puzzle/view/hud/UITimeGauge.h"

namespace Brevant::Scenes::Puzzle {
namespace {

constexpr const char* kTimeUpLightName = "timeuplight";

void setPartActive(Engine::Component* part, bool active) {
    if (part) {
        part->GetSceneObject()->SetActive(active);
    }
}

}  // namespace

void UIGameMain::SetGameModeType(GameMode mode) {
    gameMode_ = mode;
    calls_.Add("GameModeType", mode);
}

void UIGameMain::SetMusicData(const App::ClientData::Music* music) {
    music_ = music;
    calls_.Add("MusicData", music != nullptr);
}

void UIGameMain::SetIsSkillBoot(bool value) {
    isSkillBoot_ = value;
    calls_.Add("IsSkillBoot", value);
}

void UIGameMain::SetIsSpSkillButtonEnable(bool value) {
    isSpSkillButtonEnable_ = value;
    calls_.Add("IsSpSkillButtonEnable", value);
    if (UISkillMeter* meter = uiSpecialSkillMater.Get()) {
        value ? meter->SetSkillBtnEnableColor() : meter->SetSkillBtnDisableColor();
    }
}

// --- meters and counters ---

void UIGameMain::Init(StageType stageType) {
    calls_.Add("Init", stageType);
    stageType_ = stageType;
    if (UIScore* score = _uiScore.Get()) {
        score->Init();
    }
    if (UICombo* combo = _uiCombo.Get()) {
        combo->Init();
    }
    if (UICoin* coin = _uiCoin.Get()) {
        coin->Init();
    }
    for (UISkillMeter* meter : {_uiSkillMeter.Get(), uiSpecialSkillMater.Get()}) {
        if (meter) {
            meter->Init();
        }
    }
    if (UIFever* fever = _uiFever.Get()) {
        fever->Init();
    }
}

void UIGameMain::SetLeaderSpriteForSkillBtn(int32_t memberId) {
    calls_.Add("SetLeaderSpriteForSkillBtn", memberId);
    if (AppData::IsSkillViewerMode() || !loadFacePicture) {
        return;
    }
    loadFacePicture(memberId, [meter = _uiSkillMeter](const std::shared_ptr<Engine::Sprite>& picture) {
        if (meter && picture) {
            meter->SetLeaderSprite(picture);
        }
    });
}

void UIGameMain::UpdateTimerValue(float rate, float fullTime) {
    calls_.Add("UpdateTimerValue", rate, fullTime);
    if (UITimeGauge* gauge = _uiTimeGauge.Get()) {
        gauge->UpdateTimerValue(rate, fullTime);
    }
}

void UIGameMain::UpdateFeverMeater(float value, bool isFever) {
    calls_.Add("UpdateFeverMeater", value, isFever);
    if (UIFever* fever = _uiFever.Get()) {
        fever->UpdateFeverMeater(value, isFever);
    }
}

void UIGameMain::UpdateSkillMeater(float value, int64_t maximum) {
    calls_.Add("UpdateSkillMeater", value, maximum);
    if (UISkillMeter* meter = _uiSkillMeter.Get()) {
        meter->UpdateSkillMeter(value, static_cast<float>(maximum));
    }
}

void UIGameMain::UpdateSpSkillTimer(float elapsed, float coolTime) {
    calls_.Add("UpdateSpSkillTimer", elapsed, coolTime);
    if (UISkillMeter* meter = uiSpecialSkillMater.Get()) {
        meter->UpdateSkillMeter(elapsed, coolTime);
    }
}

void UIGameMain::SetSkillBtnEnableColor(bool enabled) {
    calls_.Add("SetSkillBtnEnableColor", enabled);
    if (UISkillMeter* meter = _uiSkillMeter.Get()) {
        enabled ? meter->SetSkillBtnEnableColor() : meter->SetSkillBtnDisableColor();
    }
}

void UIGameMain::UpdateCoinCounter(int32_t coins) {
    calls_.Add("UpdateCoinCounter", coins);
    if (UICoin* coin = _uiCoin.Get()) {
        coin->SetCoin(coins);
    }
}

void UIGameMain::UpdateComboCounter(int32_t combo) {
    calls_.Add("UpdateComboCounter", combo);
    if (UICombo* counter = _uiCombo.Get(); counter && gameMode_ != GameMode::MacaronBonusStage) {
        counter->UpdateComboCounter(combo);
    }
}

void UIGameMain::UpdateScoreCounter(uint64_t score, int32_t delCount) {
    calls_.Add("UpdateScoreCounter", score, delCount);
    if (UIScore* counter = _uiScore.Get()) {
        counter->AddTargetScore(score, delCount);
    }
}

void UIGameMain::UpdateFeverScoreApointment(bool on) {
    calls_.Add("UpdateFeverScoreApointment", on);
    if (UIFever* fever = _uiFever.Get()) {
        fever->UpdateFeverScoreAppointment(on);
    }
}

void UIGameMain::UpdateFeverScoreValue(uint64_t score) {
    calls_.Add("UpdateFeverScoreValue", score);
    if (UIFever* fever = _uiFever.Get()) {
        fever->SetTargetScore(score);
    }
}

void UIGameMain::ShowFeverLight(bool on, const std::function<void(uint64_t)>& onEnd) {
    calls_.Add("ShowFeverLight", on, static_cast<bool>(onEnd));
    UIFever* fever = _uiFever.Get();
    if (!fever || fever->IsFeverLightOn() == on) {
        return;
    }
    if (on) {
        UIFeverScoreCount::Settle settle = onEnd;
        if (!settle) {
            settle = [self = Engine::Ref<UIGameMain>(this)](uint64_t total) {
                if (self) {
                    self->UpdateScoreCounter(total);
                }
            };
        }
        fever->FeverLightOn(std::move(settle), gameMode_ != GameMode::MacaronBonusStage);
    } else {
        fever->FeverLightOff();
    }
    SwitchUIColor(on);
}

void UIGameMain::ShowTiemUpFrame(bool shown, float remainingSeconds) {
    calls_.Add("ShowTiemUpFrame", shown, remainingSeconds);
    if (Engine::StateAnimator* light = _TimeUpLight.Get()) {
        light->SetBool(kTimeUpLightName, shown);
    }
    if (UICountdownTimer* countdown = _timeUpCount.Get()) {
        countdown->SetCount(remainingSeconds);
    }
}

void UIGameMain::HideCountdown() {
    calls_.Add("HideCountdown");
    if (Engine::StateAnimator* light = _TimeUpLight.Get()) {
        light->SetBool(kTimeUpLightName, false);
    }
    if (UICountdownTimer* countdown = _timeUpCount.Get()) {
        countdown->SetCount(-1.0f);
    }
}

// --- mission panel ---

void UIGameMain::UpdateMissionDisp(const MissionItemBase* item, bool isInitial,
                                   const std::vector<int32_t>& memberIds,
                                   const std::vector<int32_t>& targetMemberIds) {
    calls_.Add("UpdateMissionDisp", item != nullptr, isInitial, memberIds, targetMemberIds);
    UIMission* panel = _uiMission.Get();
    if (!panel || !item) {
        return;
    }
    if (isInitial) {
        panel->Init(*item, gameMode_);
        if (item->IsBombMission()) {
            panel->SetBombTargetImages(item->Type());
        } else if (item->IsCharaMission()) {
            panel->SetCharTargetImage(item->Type(), memberIds, &targetMemberIds);
        } else if (item->IsMacaronMission()) {
            const auto tower =
                Core::Manager::DataManager::Instance().GetMissions().EventTower().CurrentMission();
            panel->SetMacaronImage(tower ? tower->EventId : 0);
        }
    }
    panel->UpdateMissionDisp(item);
}

void UIGameMain::HydeMissionArea() {
    calls_.Add("HydeMissionArea");
    setPartActive(_uiMission.Get(), false);
}

void UIGameMain::SetActiveMacaronBonusMission(bool active) {
    calls_.Add("SetActiveMacaronBonusMission", active);
    setPartActive(_uiMissionMacaronBonus.Get(), active);
}

void UIGameMain::SetMacaronBonusMissionInit(int32_t achievement) {
    calls_.Add("SetMacaronBonusMissionInit", achievement);
    if (UIMissionMacaronBonus* gauge = _uiMissionMacaronBonus.Get()) {
        gauge->InitGuage(achievement);
    }
}

void UIGameMain::SetMacaronBonusMissionPogress(int32_t destroyed) {
    calls_.Add("SetMacaronBonusMissionPogress", destroyed);
    if (UIMissionMacaronBonus* gauge = _uiMissionMacaronBonus.Get()) {
        gauge->SetUIGuage(destroyed);
    }
}

void UIGameMain::SetFreeImageForMissionArea(const std::shared_ptr<Engine::Sprite>& picture, int32_t slot) {
    calls_.Add("SetFreeImageForMissionArea", picture != nullptr, slot);
    if (UIMission* panel = _uiMission.Get()) {
        panel->SetFreeImage(picture, slot);
    }
}

void UIGameMain::SetFreeTextForMissionArea(const std::string& text, TextAnchor anchor, int32_t fontSize,
                                           bool isCleared) {
    calls_.Add("SetFreeTextForMissionArea", text, anchor, fontSize, isCleared);
    if (UIMission* panel = _uiMission.Get()) {
        panel->SetFreeText(text, anchor, fontSize, isCleared);
    }
}

void UIGameMain::SetFreeTextForMissionArea(const std::string& title, const std::string& progress,
                                           int32_t fontSize, bool isCleared) {
    calls_.Add("SetFreeTextsForMissionArea", title, progress, fontSize, isCleared);
    if (UIMission* panel = _uiMission.Get()) {
        panel->SetFreeText(title, progress, fontSize, isCleared);
    }
}

namespace {

using Extensions::ActionExtension;
using TouchState = PuzzleTapManager::TouchState;

// A skill paused with the play is resumed with it: a booting skill, or a support skill the leader's
// skill started.
bool pausesSkill(bool skillBoot) {
    return skillBoot || SupportSkillManager::Instance().IsExecuteAtCenterSkill();
}

}  // namespace

void UIGameMain::OnPauseBtnPrs() {
    calls_.Add("OnPauseBtnPrs");
    if (!isPauseBtnEnable_ || UIPopupEncoreConfirm::IsOpened() || UIPopupPause::IsOpened() ||
        UIPopupPause::IsSuspend()) {
        return;
    }
    SetTutorialButtonInteractable(false);
    UIPopupPause::SetIsOpened(true);
    AppData::SetIsPause(true);
    Timer::SetTmpTimerUpdate(Timer::IsTimerUpdate());
    Timer::SetTmpTimerUpdateSupport(Timer::IsTimerUpdateSupport());
    Timer::SetIsTimerUpdate(false);
    Timer::SetIsTimerUpdateSupport(false);
    PuzzleTapManager& gate = PuzzleTapManager::Instance();
    gate.SaveTouchState();
    gate.SetTouchEnable(TouchState::Game, false);
    gate.SetTouchEnable(TouchState::CenterSkill, false);
    gate.SetTouchEnable(TouchState::SupportSkill, false);
    heldPieces_.clear();
    if (board) {
        for (BlockItem* piece : board->Blocks()) {
            if (piece->Group() || piece->IsBomb() || piece->IsMacaron()) {
                if (Engine::PhysicsBody* body = piece->Body()) {
                    body->SetSimulated(false);
                }
                heldPieces_.emplace_back(piece);
            }
        }
    }
    resumeSkill_ = pausesSkill(isSkillBoot_);
    if (resumeSkill_) {
        ActionExtension::SafeCall(PuzzlePauseFunc, false);
    }
    calls_.Add("OpenPausePopup", gameMode_);
}

void UIGameMain::OnResume() {
    if (!UIPopupPause::IsOpened()) {
        return;
    }
    calls_.Add("OnResume");
    UIPopupPause::SetIsOpened(false);
    AppData::SetIsPause(false);
    if (resumeSkill_) {
        Timer::SetIsTimerUpdate(Timer::TmpTimerUpdate());
        Timer::SetIsTimerUpdateSupport(Timer::TmpTimerUpdateSupport());
    } else {
        Timer::SetIsTimerUpdate(!(IsTutorialDialogOpen && IsTutorialDialogOpen()));
        Timer::SetIsTimerUpdateSupport(true);
    }
    PuzzleTapManager::Instance().ResumeTouchState();
    for (const Engine::Ref<BlockItem>& piece : heldPieces_) {
        if (piece && piece->Body()) {
            piece->Body()->SetSimulated(true);
        }
    }
    heldPieces_.clear();
    if (resumeSkill_) {
        ActionExtension::SafeCall(PuzzlePauseFunc, true);
    }
    resumeSkill_ = false;
    SetTutorialButtonInteractable(true);
}

void UIGameMain::OnRetire() {
    if (!UIPopupPause::IsOpened()) {
        return;
    }
    calls_.Add("OnRetire");
    UIPopupPause::SetIsOpened(false);
    PuzzleTapManager::Instance().ResumeTouchState();
    Engine::Application::SetTargetFrameRate(30);
    SetBtnEnable(false, false);
    ActionExtension::SafeCall(OnRetireFunc);
}

void UIGameMain::OnSelfEncoreBtn() {
    AppData::SetSelfEncore(true);
}

}  // namespace Brevant::Scenes::Puzzle
