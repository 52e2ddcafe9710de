/*
 * Takes the play's state changes and passes them to the parts of the heads-up display, skipping a
 * part that is absent. Most calls are recorded first, so the record also holds requests that found
 * no part. The game mode steers later calls, so it has to be set before the mission panel, combo
 * or showtime light is used. Pausing runs through the popup: the pause button opens it and stops
 * timers, touch and pieces, and its callbacks lead to OnResume, which undoes that, or OnRetire,
 * which ends the play.
 */
#include "puzzle/view/hud/UIGameMain.h"

#include "engine/animation/StateAnimator.h"
#include "engine/loop/Application.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/widgets/ButtonWidget.h"
#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"
#include "player/tutorial/Tutorial.h"
#include "puzzle/skills/support/SupportSkillManager.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/counters/SkillConductor.h"
#include "puzzle/stage/input/PuzzleTapManager.h"
#include "puzzle/stage/missions/MissionMng.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/Timer.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/PuzzlePopupFlags.h"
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

// The mode is read later by the combo counter, the showtime light, the mission panel and the pause
// popup; parts already set up are not updated by a change here.
void UIGameMain::SetGameModeType(GameMode mode) {
    gameMode_ = mode;
    record("GameModeType", mode);
}

void UIGameMain::SetMusicData(const App::ClientData::Music* music) {
    music_ = music;
    record("MusicData", music != nullptr);
}

void UIGameMain::SetIsSkillBoot(bool value) {
    isSkillBoot_ = value;
    record("IsSkillBoot", value);
}

void UIGameMain::SetIsSpSkillButtonEnable(bool value) {
    isSpSkillButtonEnable_ = value;
    record("IsSpSkillButtonEnable", value);
    if (UISkillMeter* meter = uiSpecialSkillMater.Get()) {
        value ? meter->SetSkillBtnEnableColor() : meter->SetSkillBtnDisableColor();
    }
}

// --- meters and counters ---

void UIGameMain::Init(StageType stageType) {
    record("Init", stageType);
    stageType_ = stageType;
    // The parts reset themselves here. The coin and combo counters also look up the leader, so the
    // player's team has to be loaded by now or their voices stay shut until the next Init.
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
    record("SetLeaderSpriteForSkillBtn", memberId);
    if (AppData::IsSkillViewerMode() || !loadFacePicture) {
        return;
    }
    // The picture may arrive after the display is gone, so the callback holds a reference to the
    // meter and tests it on arrival. A null picture leaves the button as it was.
    loadFacePicture(memberId, [meter = _uiSkillMeter](const std::shared_ptr<Engine::Sprite>& picture) {
        if (meter && picture) {
            meter->SetLeaderSprite(picture);
        }
    });
}

void UIGameMain::UpdateTimerValue(float rate, float fullTime) {
    record("UpdateTimerValue", rate, fullTime);
    if (UITimeGauge* gauge = _uiTimeGauge.Get()) {
        gauge->UpdateTimerValue(rate, fullTime);
    }
}

void UIGameMain::UpdateFeverMeater(float value, bool isFever) {
    record("UpdateFeverMeater", value, isFever);
    if (UIFever* fever = _uiFever.Get()) {
        fever->UpdateFeverMeater(value, isFever);
    }
}

void UIGameMain::UpdateSkillMeater(float value, int64_t maximum) {
    record("UpdateSkillMeater", value, maximum);
    if (UISkillMeter* meter = _uiSkillMeter.Get()) {
        // The same meter call serves both skills: here a value against its maximum, in
        // UpdateSpSkillTimer the elapsed time against the cool time.
        meter->UpdateSkillMeter(value, static_cast<float>(maximum));
    }
}

void UIGameMain::UpdateSpSkillTimer(float elapsed, float coolTime) {
    record("UpdateSpSkillTimer", elapsed, coolTime);
    if (UISkillMeter* meter = uiSpecialSkillMater.Get()) {
        meter->UpdateSkillMeter(elapsed, coolTime);
    }
}

void UIGameMain::SetSkillBtnEnableColor(bool enabled) {
    record("SetSkillBtnEnableColor", enabled);
    if (UISkillMeter* meter = _uiSkillMeter.Get()) {
        enabled ? meter->SetSkillBtnEnableColor() : meter->SetSkillBtnDisableColor();
    }
}

void UIGameMain::UpdateCoinCounter(int32_t coins) {
    record("UpdateCoinCounter", coins);
    if (UICoin* coin = _uiCoin.Get()) {
        coin->SetCoin(coins);
    }
}

void UIGameMain::UpdateComboCounter(int32_t combo) {
    record("UpdateComboCounter", combo);
    // A macaron bonus stage shows no combo, and since the counter is not told, its milestone
    // voices stay silent as well.
    if (UICombo* counter = _uiCombo.Get(); counter && gameMode_ != GameMode::MacaronBonusStage) {
        counter->UpdateComboCounter(combo);
    }
}

void UIGameMain::UpdateScoreCounter(uint64_t score, int32_t delCount) {
    record("UpdateScoreCounter", score, delCount);
    if (UIScore* counter = _uiScore.Get()) {
        counter->AddTargetScore(score, delCount);
    }
}

void UIGameMain::UpdateFeverScoreApointment(bool on) {
    record("UpdateFeverScoreApointment", on);
    if (UIFever* fever = _uiFever.Get()) {
        fever->UpdateFeverScoreAppointment(on);
    }
}

void UIGameMain::UpdateFeverScoreValue(uint64_t score) {
    record("UpdateFeverScoreValue", score);
    if (UIFever* fever = _uiFever.Get()) {
        fever->SetTargetScore(score);
    }
}

void UIGameMain::ShowFeverLight(bool on, const std::function<void(uint64_t)>& onEnd) {
    record("ShowFeverLight", on, static_cast<bool>(onEnd));
    UIFever* fever = _uiFever.Get();
    // A repeated request is dropped, and its onEnd with it. Switching on twice would otherwise
    // settle the running count early and start it again from zero.
    if (!fever || fever->IsFeverLightOn() == on) {
        return;
    }
    if (on) {
        UIFeverScoreCount::Settle settle = onEnd;
        if (!settle) {
            // Without a callback from the caller, the total goes to the main score. It comes in a
            // later update, so the display is held as a reference and tested, not captured as a
            // bare pointer.
            settle = [self = Engine::Ref<UIGameMain>(this)](uint64_t total) {
                if (self) {
                    self->UpdateScoreCounter(total);
                }
            };
        }
        // In a macaron bonus stage the count stays out of sight, yet its total is still handed
        // over.
        fever->FeverLightOn(std::move(settle), gameMode_ != GameMode::MacaronBonusStage);
    } else {
        fever->FeverLightOff();
    }
    SwitchUIColor(on);
}

void UIGameMain::ShowTiemUpFrame(bool shown, float remainingSeconds) {
    record("ShowTiemUpFrame", shown, remainingSeconds);
    if (Engine::StateAnimator* light = _TimeUpLight.Get()) {
        light->SetBool(kTimeUpLightName, shown);
    }
    // The countdown decides from the seconds whether it shows: 7 hides it, 3.2 shows 4. The shown
    // flag affects the light alone.
    if (UICountdownTimer* countdown = _timeUpCount.Get()) {
        countdown->SetCount(remainingSeconds);
    }
}

void UIGameMain::HideCountdown() {
    record("HideCountdown");
    if (Engine::StateAnimator* light = _TimeUpLight.Get()) {
        light->SetBool(kTimeUpLightName, false);
    }
    if (UICountdownTimer* countdown = _timeUpCount.Get()) {
        // Any value below zero makes SetCount hide the countdown; zero would still be in its
        // range.
        countdown->SetCount(-1.0f);
    }
}

// --- mission panel ---

void UIGameMain::UpdateMissionDisp(const MissionItemBase* item, bool isInitial,
                                   const std::vector<int32_t>& memberIds,
                                   const std::vector<int32_t>& targetMemberIds) {
    record("UpdateMissionDisp", item != nullptr, isInitial, memberIds, targetMemberIds);
    UIMission* panel = _uiMission.Get();
    if (!panel || !item) {
        return;
    }
    // The setup runs before the update at the end, so that the panel knows its mission and mode
    // before progress is written. The kinds are tested in order and the first match picks the
    // pictures; other kinds get none here.
    if (isInitial) {
        panel->Init(*item, gameMode_);
        if (item->IsBombMission()) {
            panel->SetBombTargetImages(item->Type());
        } else if (item->IsCharaMission()) {
            panel->SetCharTargetImage(item->Type(), memberIds, &targetMemberIds);
        } else if (item->IsMacaronMission()) {
            // The tower mission can be missing; the event id is then 0.
            const auto tower =
                Core::Manager::DataManager::Instance().GetMissions().EventTower().CurrentMission();
            panel->SetMacaronImage(tower ? tower->EventId : 0);
        }
    }
    panel->UpdateMissionDisp(item);
}

void UIGameMain::HydeMissionArea() {
    record("HydeMissionArea");
    setPartActive(_uiMission.Get(), false);
}

void UIGameMain::SetActiveMacaronBonusMission(bool active) {
    record("SetActiveMacaronBonusMission", active);
    setPartActive(_uiMissionMacaronBonus.Get(), active);
}

void UIGameMain::SetMacaronBonusMissionInit(int32_t achievement) {
    record("SetMacaronBonusMissionInit", achievement);
    if (UIMissionMacaronBonus* gauge = _uiMissionMacaronBonus.Get()) {
        gauge->InitGuage(achievement);
    }
}

void UIGameMain::SetMacaronBonusMissionPogress(int32_t destroyed) {
    record("SetMacaronBonusMissionPogress", destroyed);
    if (UIMissionMacaronBonus* gauge = _uiMissionMacaronBonus.Get()) {
        gauge->SetUIGuage(destroyed);
    }
}

void UIGameMain::SetFreeImageForMissionArea(const std::shared_ptr<Engine::Sprite>& picture, int32_t slot) {
    record("SetFreeImageForMissionArea", picture != nullptr, slot);
    if (UIMission* panel = _uiMission.Get()) {
        panel->SetFreeImage(picture, slot);
    }
}

void UIGameMain::SetFreeTextForMissionArea(const std::string& text, TextAnchor anchor, int32_t fontSize,
                                           bool isCleared) {
    record("SetFreeTextForMissionArea", text, anchor, fontSize, isCleared);
    if (UIMission* panel = _uiMission.Get()) {
        panel->SetFreeText(text, anchor, fontSize, isCleared);
    }
}

void UIGameMain::SetFreeTextForMissionArea(const std::string& title, const std::string& progress,
                                           int32_t fontSize, bool isCleared) {
    record("SetFreeTextsForMissionArea", title, progress, fontSize, isCleared);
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

bool hudTutorialEnd() {
    return Core::Manager::DataManager::Instance().Tutorial().IsTutorialEnd;
}

bool hudPartEnabled(const Engine::Component* part) {
    return part && part->Enabled();
}

}  // namespace

// Channels run from 0 to 255 and become fractions, 51 giving 0.2; alpha is full. Nothing is
// clamped, so 510 would give 2.0.
Engine::Color UIGameMain::GetRGBColor(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1.0f};
}

// --- buttons ---

void UIGameMain::SetTutorialButtonInteractable(bool interactable) {
    record("SetTutorialButtonInteractable", interactable);
    if (Engine::ButtonWidget* help = _uiTutorialHelpBtn.Get(); help && help->IsInteractable() != interactable) {
        help->SetInteractable(interactable);
    }
}

void UIGameMain::SetActiveTutorialHelpBtn(bool active) {
    record("SetActiveTutorialHelpBtn", active);
    if (Engine::ButtonWidget* help = _uiTutorialHelpBtn.Get()) {
        help->GetSceneObject()->SetActive(active);
    }
}

void UIGameMain::SetActiveEncoreBtn(bool active) {
    record("SetActiveEncoreBtn", active);
    if (Engine::SceneObject* button = _uiEncoreBtn.Get()) {
        button->SetActive(active);
    }
}

void UIGameMain::SwitchUIColor(bool dark) {
    record("SwitchUIColor", dark);
    for (const Engine::Ref<Engine::ImageWidget>& picture : _flame) {
        if (picture) {
            picture->SetColor(dark ? ColorDarkGray : Engine::Color::White());
        }
    }
}

void UIGameMain::SetIntaractableUIButton(bool interactable) {
    record("SetIntaractableUIButton", interactable);
    // Interactable is a different switch from the enabled flag that SetBtnEnable sets and
    // IsPauseBtnEnable reads.
    for (Engine::ButtonWidget* button : {_fanBtnObj.Get(), _pauseBtn.Get(), _uiSkillBtn.Get(), btnSpecialSkill.Get()}) {
        if (button) {
            button->SetInteractable(interactable);
        }
    }
}

void UIGameMain::SetBtnEnable(bool pause, bool fan) {
    record("SetBtnEnable", pause, fan);
    if (IsDestroyRequested()) {
        return;
    }
    // Kept as well as set on the button, because IsPauseBtnEnable falls back to it when there is
    // no trigger button.
    isPauseBtnEnable_ = pause;
    if (Engine::ButtonWidget* trigger = _pauseBtnObj.Get()) {
        trigger->SetEnabled(pause);
    }
    if (Engine::ImageWidget* picture = _pauseBtnImg.Get()) {
        picture->SetColor(pause ? Engine::Color::White() : ColorDisabled);
    }
}

bool UIGameMain::IsPauseBtnEnable() const {
    const Engine::ButtonWidget* trigger = _pauseBtnObj.Get();
    return trigger ? trigger->Enabled() : isPauseBtnEnable_;
}

bool UIGameMain::GetBtnEnable() const {
    // Until the tutorial has ended the fan button's state does not count, so the answer depends on
    // the pause button alone.
    if (!hudTutorialEnd()) {
        return IsPauseBtnEnable();
    }
    // A display without a fan button has none to switch off.
    const Engine::ButtonWidget* fan = _fanBtnObj.Get();
    return IsPauseBtnEnable() && (!fan || hudPartEnabled(fan));
}

void UIGameMain::HideSpecialSkillButton() {
    record("HideSpecialSkillButton");
    setPartActive(uiSpecialSkillMater.Get(), false);
}

void UIGameMain::Hide() {
    record("Hide");
    GetSceneObject()->SetActive(false);
}

void UIGameMain::OnDestroy() {
    PuzzlePauseFunc = nullptr;
    // The options are shared and outlive this display, so the bomb chain length is put back to the
    // value from BlockDefine; one changed during this play would otherwise carry over into the
    // next.
    PuzzleOptions::Current().SetEnableBombCreateNum(BlockDefine::BombCreateChain);
}

// --- pause ---

void UIGameMain::OnPauseBtnPrs() {
    record("OnPauseBtnPrs");
    if (!GetBtnEnable() || PuzzlePopupFlags::IsEncoreOpened() || PuzzlePopupFlags::IsPauseOpened() ||
        PuzzlePopupFlags::IsPauseSuspend()) {
        return;
    }
    // The popup's callbacks outlive this call, so they hold a reference and test it; the display
    // may be destroyed while the popup is open.
    const Engine::Ref<UIGameMain> self(this);
    const auto mission = MissionMng::Instance().GetCurrentMusicMission();
    const bool opened = openPausePopup &&
                        openPausePopup(
                            mission.get(), gameMode_,
                            [self] {
                                if (self) {
                                    self->OnResume();
                                }
                            },
                            [self] {
                                if (self) {
                                    self->OnRetire();
                                }
                            });
    // Without an opener, or if it declines, the method leaves before any pause state is touched,
    // so a popup that did not open cannot leave the play stuck in pause.
    if (!opened) {
        return;
    }
    record("OpenPausePopup", gameMode_);
    SetTutorialButtonInteractable(false);
    StageServices::PlayPreset(Define::SoundDefine::MainPreset::SeSelect);
    PuzzlePopupFlags::SetPauseOpened(true);
    AppData::SetIsPause(true);
    // OnResume and OnRetire act while this is set and clear it, so the first of the popup's
    // answers counts and a second is ignored.
    isPaused_ = true;
    // Both running flags are saved before they are cleared; the other way round OnResume would
    // read back false and the clocks would stay stopped.
    Timer::SetTmpTimerUpdate(Timer::IsTimerUpdate());
    Timer::SetTmpTimerUpdateSupport(Timer::IsTimerUpdateSupport());
    Timer::SetIsTimerUpdate(false);
    Timer::SetIsTimerUpdateSupport(false);
    PuzzleTapManager& gate = PuzzleTapManager::Instance();
    // The touch state is saved before the three gates close, so that what was open before the
    // pause can be restored.
    gate.SaveTouchState();
    gate.SetTouchEnable(TouchState::Game, false);
    gate.SetTouchEnable(TouchState::CenterSkill, false);
    gate.SetTouchEnable(TouchState::SupportSkill, false);
    heldPieces_.clear();
    if (board) {
        for (BlockItem* piece : board->Blocks()) {
            // Grouped pieces, bombs and macarons are held; other pieces are left as they are. A
            // piece goes on the list even without a body, which OnResume tests again.
            if (piece->Group() || piece->IsBomb() || piece->IsMacaron()) {
                if (Engine::PhysicsBody* body = piece->Body()) {
                    body->SetSimulated(false);
                }
                heldPieces_.emplace_back(piece);
            }
        }
    }
    // False tells the skill to stop, true in OnResume to go on. With no skill running the function
    // is not called.
    if (pausesSkill(isSkillBoot_)) {
        ActionExtension::SafeCall(PuzzlePauseFunc, false);
    }
}

void UIGameMain::OnResume() {
    if (!isPaused_) {
        return;
    }
    record("OnResume");
    isPaused_ = false;
    AppData::SetIsPause(false);
    const bool skillRuns = pausesSkill(isSkillBoot_);
    // With a skill under way the clocks return to their saved state, so one that was stopped
    // before the pause stays stopped. Otherwise the support clock runs again, and the main one
    // does too unless a tutorial is open.
    if (skillRuns) {
        Timer::SetIsTimerUpdate(Timer::TmpTimerUpdate());
        Timer::SetIsTimerUpdateSupport(Timer::TmpTimerUpdateSupport());
    } else {
        Timer::SetIsTimerUpdate(!App::ClientData::Tutorial::IsOpend());
        Timer::SetIsTimerUpdateSupport(true);
    }
    PuzzleTapManager::Instance().ResumeTouchState();
    // The references are tested because a held piece may have been destroyed during the pause.
    for (const Engine::Ref<BlockItem>& piece : heldPieces_) {
        if (piece && piece->Body()) {
            piece->Body()->SetSimulated(true);
        }
    }
    heldPieces_.clear();
    if (skillRuns) {
        ActionExtension::SafeCall(PuzzlePauseFunc, true);
    }
    SetTutorialButtonInteractable(true);
}

// Ends the play from the pause instead of undoing it: held pieces are forgotten without being
// simulated again and the clocks are not restarted. The pause flag and touch state are put back
// because they live outside this display.
void UIGameMain::OnRetire() {
    if (!isPaused_) {
        return;
    }
    record("OnRetire");
    isPaused_ = false;
    heldPieces_.clear();
    AppData::SetIsPause(false);
    PuzzleTapManager::Instance().ResumeTouchState();
    Engine::Application::SetTargetFrameRate(RetireFrameRate);
    // The pause button is switched off before the retire function runs, so OnPauseBtnPrs turns
    // back any further press.
    SetBtnEnable(false, false);
    SkillConductor::SetIsSkillBtnUseEnable(false);
    ActionExtension::SafeCall(OnRetireFunc);
}

void UIGameMain::OnSelfEncoreBtn() {
    AppData::SetSelfEncore(true);
}

}  // namespace Brevant::Scenes::Puzzle
