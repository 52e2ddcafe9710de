// The puzzle scene's play: the frame step, the three buttons, pause and focus, and the close of the
// play from time-up to the result screen (or home after the first tutorial).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "assets/sound/SoundPlayer.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/loop/Application.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/base/CoroutineManager.h"
#include "framework/input/TouchManager.h"
#include "network/NetworkManager.h"
#include "player/DataManager.h"
#include "player/result/GameResult.h"
#include "player/result/Score.h"
#include "puzzle/skills/support/SupportSkillManager.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/counters/SkillConductor.h"
#include "puzzle/stage/input/PuzzleTapManager.h"
#include "puzzle/stage/missions/MissionMng.h"
#include "puzzle/stage/modes/ScenePuzzleModeConductor.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/stage/timers/UtilityCoroutine.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/stage/tutorial/TutorialBoard.h"
#include "puzzle/view/EffectSkillEssany.h"
#include "puzzle/view/IPuzzlePresentation.h"
#include "puzzle/view/hud/UIGameMain.h"
#include "puzzle/view/popup/UIPopupEncoreConfirm.h"
#include "puzzle/view/popup/UIPopupPause.h"
#include "scenes/puzzle/ScenePuzzle.h"
#include "scenes/result/SceneGameResultArgs.h"
#include "services/calls/basic/GetBasicDataAfterPuzzleService.h"
#include "storage/master/ItemMasterTables.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::Puzzle {

namespace {

using Core::Manager::DataManager;
using Core::Manager::ScreenTransitionManager;
using Core::Manager::SoundManager;
using Level = Core::Scene::SceneSwitch::SceneLevel;
using Sound = Define::SoundDefine;
using TouchState = PuzzleTapManager::TouchState;
using Timing = SupportSkillManager::EBootTiming;
using Mode = Define::GameDefine::GameMode;
using SkillType = SkillDefine::ESkillType;

// Set on the way to the result screen and in retire(); leaveToHome and the tutorial's close leave
// the frame rate alone.
constexpr int kAfterPlayFrameRate = 30;
// encorePrice reads the price from the item table's rows of this category.
constexpr int32_t kEncoreTicketCategory = 7;

// The price in jewels is taken from the first row of the ticket category, and further rows are
// ignored.
int32_t encorePrice() {
    const auto rows = Data::TypeMap::MasterData::ItemMasterTables::Current().items.GetData(
        [](const auto& row) { return row.itemCategory == kEncoreTicketCategory; });
    // The loop body returns on its first pass, so the loop serves only to cope with an empty list.
    for (const auto* row : rows) {
        return row->jewel;
    }
    // With no such row the offer carries a price of 0 instead of failing.
    return 0;
}

// A mission's progress is counted in 32 bits: a larger one stops at the top instead of wrapping.
int32_t saturated(uint64_t progress) {
    // The smaller value is picked in 64 bits before narrowing: 3000000000 gives 2147483647, while
    // 500 stays 500.
    return static_cast<int32_t>(std::min<uint64_t>(progress, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// --- the frame step ---

void ScenePuzzle::OnUpdate() {
    // The base step runs in every state, even while the board is still loading or the play has
    // been left.
    SceneBaseController::OnUpdate();
    // The step below uses the board, the unlock timer and the presentation, so it waits for the
    // board. isPlayEnding stops it again once the play is being left; waiting for the server's
    // answer does not.
    if (!board || isPlayEnding) {
        return;
    }
    // One reading of the frame for every piece of the play stepped in it.
    const FrameTime& frame = FrameTime::Current();
    PuzzleTapManager::Instance().OnUpdate(frame.delta);
    if (Core::Manager::SoundPlayer* player = SoundManager::Player()) {
        player->UpdateVoSource();
    }
    // The constant true keeps the fan button's interval apart from the play's own clock, which
    // skills and popups stop.
    _funBtnTimer.Update(frame.delta, true);
    // This comes before the flag below is read: when time runs out here, onTimeUp stops the timer
    // and, in the main play, sets eMax, so the model is already stepped with updates off in this
    // same frame.
    puzzleMain();
    // The model is called either way and is told through this flag whether the play's time may
    // move. A stop of the main timer, a stop of the support timer or the eMax state is enough to
    // hold it.
    const bool enableUpdate = Timer::IsTimerUpdate() && Timer::IsTimerUpdateSupport() && _State != E_GameState::eMax;
    model.OnUpdate(frame, enableUpdate);
    unlockTimer->Update(frame.delta, enableUpdate);
    if (tutorialBoard) {
        tutorialBoard->Update(frame.delta);
    }
    presentation->DrawChainLine(board->BlockGroups());
    presentation->DrawBlockEdge(board->BlockGroups());
}

// Decides by state what a frame does. In eMax nothing happens, which covers the start, the time-up
// direction, the encore question and the close. In eLastBonus the timer display is refreshed or,
// once the model reports the game's end, onTimeUp leads to lastBonus. Only eMain goes on to the
// play-time work.
void ScenePuzzle::puzzleMain() {
    if (_State == E_GameState::eMax) {
        return;
    }
    // Checked before the display is refreshed, so the frame that ends the play shows the zero set
    // by onTimeUp and not a last timer value.
    if (model.IsGameEnd()) {
        onTimeUp();
        return;
    }
    presentation->SetTimerValue(model.Timer().PastRate(), model.Timer().Max());
    presentation->SetTutorialButtonInteractable(model.Timer().PastRate(), model.Timer().Max());
    if (_State != E_GameState::eMain) {
        return;
    }
    updatePlayTime();
}

// Keeps the showtime meter and the skills tied to the play's clock up to date. Two readings go
// against their names: GameTimerPastTime is used as the seconds left, and Rest() as the seconds
// already played.
void ScenePuzzle::updatePlayTime() {
    const float remaining = model.GameTimerPastTime();
    const bool fever = model.IsFeverMode();
    presentation->SetFeverMode(fever);
    if (fever) {
        // During fever the meter shows time, outside it the count gathered so far. A fever time of
        // 10 at a rate of 0.25 is shown as 2.5.
        presentation->UpdateFeverMeater(PuzzleOptions::Current().FeverTime() * model.Fever().TimerPastRate(), true);
    } else {
        presentation->UpdateFeverMeater(model.Fever().FeverCount(), false);
    }
    presentation->ShowTimeUpLight(remaining);
    SupportSkillManager& support = SupportSkillManager::Instance();
    // Support skills meant for the opening seconds are ended once, when 10 seconds have been
    // played. The flag makes it a single call, as the condition stays true in every later frame.
    if (!isBootedBegin10secSkill && model.Timer().Rest() >= 10.0f) {
        isBootedBegin10secSkill = true;
        support.ForceEndExecutingSkill(Timing::eTimesByBegin);
    }
    // Fires once, in the first frame with 10 seconds or less to go. An encore does not clear the
    // flag, so the added time does not fire it a second time.
    if (!isBootedLast10secSkill && remaining <= 10.0f) {
        isBootedLast10secSkill = true;
        support.UpdateBootConditions(Timing::eTimesForEnd, 0);
    }
}

// Reached from puzzleMain in two situations: once at the end of the main play, and then in each
// frame of the last bonus for which the model reports the game's end. The lines up to the state
// check therefore have to bear being repeated.
void ScenePuzzle::onTimeUp() {
    PuzzleTapManager::Instance().SetTouchEnable(TouchState::Game, false);
    Timer::SetIsTimerUpdate(false);
    presentation->SetTimerValue(0.0f, model.Timer().Max());
    presentation->HideCountdown();
    presentation->SetBtnEnable(false, false);
    presentation->SetIntaractableUIButton(false);
    // In the last bonus, time-up only drives the bonus on; the sounds and the direction below
    // belong to the main play's end.
    if (_State == E_GameState::eLastBonus) {
        lastBonus();
        return;
    }
    SupportSkillManager& support = SupportSkillManager::Instance();
    support.MomentSkillEffect(Timing::eTimesForEnd);
    support.MomentSkillEffect(Timing::eBetweenFever);
    if (DataManager::Instance().Tutorial().IsTutorialStagePlaying) {
        presentation->SetHelpButtonInteractable(false);
    }
    const Core::Manager::SoundPlayer* player = SoundManager::Player();
    // A cross voice that is still speaking is not talked over: the end sound, the end voice and
    // the character's closing animation are then all left out. The direction plays in both cases.
    if (!player || !player->IsPlayingCrossVoice()) {
        StageServices::PlayPreset(Sound::MainPuzzle::SeGameEnd);
        StageServices::PlayVoice(voices.getAcbFileName(), Sound::VoiceCuePreset::CvGameEnd, PuzzleDefine::VoPriorityGameEnd);
        presentation->PlaySdCharAnim(AnimStateReset::EMessageType::eFin, 0, true);
    }
    presentation->PlayDirectionAnimTimeUp([this] { encore(); });
    // Leaving eMain keeps the next frame from running the time-up again. The play now waits for
    // the direction's callback, encore().
    _State = E_GameState::eMax;
}

// --- the three buttons ---

bool ScenePuzzle::buttonsMayBoot() const {
    // The common gate of the two skill buttons; the fan button has its own rule. IsSkillBoot makes
    // the two skills exclude each other, from the press until closeSkill clears it.
    return _State == E_GameState::eMain && !UIPopupPause::IsOpened() && !gameMain->IsSkillBoot() &&
           !model.IsGameEnd() && PuzzleTapManager::Instance().IsTouch();
}

// Starts the leader's skill and locks the play around it: the skill flag, the button's use, the
// timer, the board's touch and the help button. The locks open in two steps, touch and button use
// when the skill has run, the rest in closeSkill. A new early exit must come before the first
// lock, or the play stays frozen.
void ScenePuzzle::On_BtnSkill() {
    if (!buttonsMayBoot() || !model.IsSkillEnable() || !SkillConductor::IsSkillBtnUseEnable() || !model.LeaderSkill) {
        return;
    }
    presentation->SetHelpButtonInteractable(false);
    gameMain->SetIsSkillBoot(true);
    presentation->SetSkillBtnEnableColor(false);
    SkillConductor::SetIsSkillBtnUseEnable(false);
    Timer::SetIsTimerUpdate(false);
    PuzzleTapManager::Instance().SetTouchEnable(TouchState::CenterSkill, false);
    StageServices::PlayPreset(Sound::MainPuzzle::SeSkillActivate);
    if (unlockTimer->LastResult) {
        unlockTimer->OnFill();
    }
    const auto type = EffectManager::GetSkillComponentType(model.LeaderSkill->SkillType());
    // Stored before the cut-in starts, as bootLeaderSkill hands it to closeSkill and OnBtnFanLeft
    // reads it while the skill runs.
    isSkillTypePassive = type == EffectManager::SkillComponentType::EffectSkillBasic;
    presentation->EffectSkillBoot(type, model.LeaderSkill->CurrentLevel(), [this] { bootLeaderSkill(); });
    const bool physicsStop = model.LeaderSkill->SkillType() == SkillType::ePhysicsStop;
    // Support skills that react to the leader's skill are told at the press, not after the cut-in;
    // a physics-stop skill has them booted in the immediate group.
    SupportSkillManager::Instance().UpdateBootConditions(
        Timing::eAtCenterSkillBoot,
        physicsStop ? SupportSkillManager::BootGroup::Immediate : SupportSkillManager::BootGroup::Default, 0);
}

// Runs when the cut-in has ended. The callback given to the model is the skill's own end: it
// returns touch and the button's use at once, but leaves IsSkillBoot set, so buttonsMayBoot still
// refuses a press until closeSkill has run after the interval.
void ScenePuzzle::bootLeaderSkill() {
    model.OnBtnSkill([this] {
        PuzzleTapManager::Instance().SetTouchEnable(TouchState::CenterSkill, true);
        SkillConductor::SetIsSkillBtnUseEnable(true);
        // With the loop flag down, fan presses stop counting for the rest of this skill.
        SkillConductor::SetIsLoopEffectEnter(false);
        // The skill may be ready again by the time it ends, in which case the button lights up
        // without waiting for another charge.
        if (model.IsSkillEnable()) {
            presentation->SetSkillBtnEnableColor(true);
        }
        if (unlockTimer->LastResult) {
            unlockTimer->OnFill();
        }
        const bool passive = isSkillTypePassive;
        // The delay is run by the coroutine manager and not by this scene, so the scene may be
        // gone when it fires; the reference is checked before use.
        Core::Manager::CoroutineManager::Invoke(PuzzleDefine::AfterSkillInterval,
                                                [self = Engine::Ref<ScenePuzzle>(this), passive] {
                                                    if (self) {
                                                        self->closeSkill(passive);
                                                    }
                                                });
    });
}

// The last step of both skills, which restarts the play's clock and lets the buttons boot again.
void ScenePuzzle::closeSkill(bool passive) {
    const bool tutorialPopup = tutorialBoard && tutorialBoard->IsTutorialPopupOpened;
    // The clock stays stopped in one case only: a passive skill ended while a tutorial popup is
    // open. A non-passive skill restarts it even then.
    Timer::SetIsTimerUpdate(!(passive && tutorialPopup));
    gameMain->SetIsSkillBoot(false);
    presentation->SetHelpButtonInteractable(true);
    // Copies the flag just set, so it has to follow that line; before it, the copy would hold the
    // stopped state of the skill.
    Timer::SetTmpTimerUpdate(Timer::IsTimerUpdate());
}

// Follows the same course as the leader's skill, but its readiness comes from the unlock timer,
// and SkillConductor's button flag is left untouched.
void ScenePuzzle::OnPressSpecialSkill() {
    if (!buttonsMayBoot() || !unlockTimer->End() || !model.SpecialSkill) {
        return;
    }
    presentation->SetHelpButtonInteractable(false);
    presentation->SetIsSpSkillButtonEnable(false);
    gameMain->SetIsSkillBoot(true);
    Timer::SetIsTimerUpdate(false);
    PuzzleTapManager::Instance().SetTouchEnable(TouchState::CenterSkill, false);
    const auto type = EffectManager::GetSkillComponentType(model.SpecialSkill->SkillType());
    isSkillTypePassive = type == EffectManager::SkillComponentType::EffectSkillBasic;
    presentation->DisplaySkillName(model.SpecialSkill->Name());
    // The name shown above is hidden when the cut-in ends, before the skill itself runs. The skill
    // gets a fixed 1 where the leader's skill passes its current level.
    presentation->PlaySpecialSkill(type, 1, [this] {
        presentation->HideSkillName();
        model.OnSpecialSkill([this] {
            PuzzleTapManager::Instance().SetTouchEnable(TouchState::CenterSkill, true);
            const bool passive = isSkillTypePassive;
            Core::Manager::CoroutineManager::Invoke(PuzzleDefine::AfterSkillInterval,
                                                    [self = Engine::Ref<ScenePuzzle>(this), passive] {
                                                        if (self) {
                                                            self->closeSkill(passive);
                                                        }
                                                    });
            presentation->SetIsSpSkillButtonEnable(true);
            // The wait for the next use starts when the skill has ended, not at the press.
            unlockTimer->Reset();
        });
    });
}

void ScenePuzzle::OnBtnFanLeft() {
    // During a skill the fan counts only for a non-passive one that has entered its loop, where
    // presses have no interval between them.
    const bool inSkillLoop = gameMain->IsSkillBoot() && !isSkillTypePassive && SkillConductor::IsLoopEffectEnter();
    // Outside a skill the interval decides: after a counted press, one 0.05 s later is dropped and
    // one 0.12 s later counts. During a skill the timer is not asked.
    if (gameMain->IsSkillBoot() ? !inSkillLoop : !_funBtnTimer.End()) {
        return;
    }
    model.OnBtnFan();
    _funBtnTimer.Reset();
}

// --- pause and focus ---

void ScenePuzzle::OnApplicationPause(bool paused) {
    // Only going to the background matters, and not while a scene change runs, as the play is then
    // being entered or left.
    if (paused && !UI::SceneChange::IsSceneChangeing()) {
        presentation->OnPauseBtnPrs();
    }
}

void ScenePuzzle::OnApplicationFocus(bool focused) {
    // With the encore question or the pause popup already open, the play is held and needs no
    // second popup.
    if (focused || UIPopupEncoreConfirm::IsOpened() || UIPopupPause::IsOpened()) {
        return;
    }
    routines.push_back(UtilityCoroutine::Run::WaitFunc(*this, FocusPauseDelay, [this] { presentation->OnPauseBtnPrs(); }));
}

// --- the close ---

void ScenePuzzle::encore() {
    // Kept now because feverFinishing ends the fever, while closeWithoutEncore still has to choose
    // its wait by how the play stood at time-up.
    isFeverAtTimeUp = model.IsFeverMode();
    // Fever points are not yet part of the score at this point. With 1000 points and 200 from a
    // running fever the offer is worked out from 1200; outside fever it is worked out from 1000.
    const uint64_t total = model.GetScore() + (isFeverAtTimeUp ? model.GetFeverScore() : 0);
    const uint64_t score = PuzzleDefine::CalcScore(total, model.HasItem(PuzzleDefine::EPuzzleItem::eScoreUp),
                                                   PuzzleDefine::CalcMode::Sum);
    const App::ClientData::Tutorial& tutorial = DataManager::Instance().Tutorial();
    const auto pattern = model.IsNeedEncoreExec();
    // The offer is made only after both tutorials are over, once per play, when the model gives a
    // pattern to show and the play's mission flag allows it. Otherwise the play closes directly.
    if (!tutorial.IsTutorialEnd || !tutorial.IsTutorialStageEnd || isBootedEncore ||
        pattern == ScenePuzzleModel::EDispPattern::eNon || !isOnePlayMission) {
        closeWithoutEncore();
        return;
    }
    // Set before the popup opens, so the next time-up goes straight to the close.
    isBootedEncore = true;
    const App::ClientData::User& user = DataManager::Instance().User();
    UIPopupEncoreConfirm::Offer offer;
    offer.pattern = pattern;
    offer.tickets = user.UserItems->GetEncoreTicketNum();
    // Tickets go first: with one or more in hand jewels are not offered, with none the price is
    // paid in jewels.
    offer.useJewels = offer.tickets <= 0;
    offer.score = score;
    offer.weeklyHighScore = user.WeekHighScore;
    offer.price = encorePrice();
    offer.freeJewels = user.JewelFree();
    offer.paidJewels = user.Jewel();
    StageServices::PlayPreset(Sound::MainPreset::SeOpen);
    const Engine::Ref<ScenePuzzle> self(this);
    // Each way out of the popup continues the play: a granted encore resumes it, while a refusal
    // by the player, a negative answer and both failure callbacks end in closeWithoutEncore. A
    // path that called neither would leave the scene standing in eMax.
    UIPopupEncoreConfirm::Create(
        offer,
        [self, useTicket = !offer.useJewels, price = offer.price] {
            if (!self) {
                return;
            }
            self->awaitingServer = true;
            self->modeConductor->ExecuteEncore(
                [self, useTicket, price](const Data::TypeMap::Game::GameEncoreRes& answer) {
                    if (!self) {
                        return;
                    }
                    self->awaitingServer = false;
                    // A successful call may still say no; nothing is deducted then.
                    if (!answer.encore) {
                        self->closeWithoutEncore();
                        return;
                    }
                    App::ClientData::User& player = DataManager::Instance().User();
                    // The local counts change only after the server has granted the encore, so a
                    // failed call costs the player nothing here.
                    if (useTicket) {
                        player.UserItems->DecrementEncoreTicket();
                    } else {
                        uint64_t paid = 0;
                        uint64_t free = 0;
                        // The call fills both amounts, which are then written straight over the
                        // player's two jewel balances.
                        player.EstimateJewelUsedValue(saturated(price), paid, free);
                        player.SetJewelFree(free);
                        player.SetJewel(paid);
                    }
                    self->encoreGranted();
                },
                [self] {
                    if (self) {
                        self->awaitingServer = false;
                        self->closeWithoutEncore();
                    }
                },
                [self] {
                    if (self) {
                        self->awaitingServer = false;
                        self->closeWithoutEncore();
                    }
                });
        },
        [self] {
            if (self) {
                self->closeWithoutEncore();
            }
        });
}

// Resumes the play after a granted encore. The state stays eMax during the ready-go direction, so
// neither time nor input moves until its callback.
void ScenePuzzle::encoreGranted() {
    StageServices::PlayPreset(Sound::MainPuzzle::SeGameStart);
    // Must precede the timer display, which reads the model's timer as the encore has set it.
    model.Ending().EncoreSetting();
    presentation->SetTimerValue(model.Timer().PastRate(), model.Timer().Max());
    presentation->PlayDirectionAnimReadyGo(true, [self = Engine::Ref<ScenePuzzle>(this)] {
        if (!self) {
            return;
        }
        self->_State = E_GameState::eMain;
        PuzzleTapManager::Instance().SetTouchEnable(TouchState::Game, true);
        Timer::SetIsTimerUpdate(true);
        self->presentation->SetBtnEnable(true, true);
        self->presentation->SetIntaractableUIButton(true);
        // Steps the play at once so the display is current without waiting for a frame. It needs
        // eMain set above, as puzzleMain does nothing in eMax.
        self->puzzleMain();
    });
}

// The common road to the end when no encore follows: settle the fever, end the skill loop, tell
// the model, then wait before looking at the last bonus.
void ScenePuzzle::closeWithoutEncore() {
    // Comes before OnPlayEnd, so the fever's points are already in the score when the model closes
    // the play.
    feverFinishing();
    EffectSkillEssany::EndLoop();
    model.Ending().OnPlayEnd();
    // Uses the value kept at time-up, because IsFeverMode no longer tells after feverFinishing.
    const float wait = isFeverAtTimeUp ? PuzzleDefine::ForEndIntervalInFever : PuzzleDefine::ForEndIntervalNotFever;
    routines.push_back(UtilityCoroutine::Run::WaitFunc(*this, wait, [this] { lastBonusToEnd(); }));
}

void ScenePuzzle::feverFinishing() {
    presentation->ShowTimeUpLight(-1.0f);
    // A fever cut off by time-up still pays out: its points are added while it is on, and only
    // then is it ended. Without a running fever nothing is added.
    if (model.IsFeverMode()) {
        model.Ending().AddFeverScoreToScore();
        presentation->SetFeverMode(false);
        model.Ending().ForceEndFever();
    }
}

// Passed once or twice per play. The first pass starts the last bonus if one is due; lastBonus
// calls in again when it is done, and isBootedLastBonus then sends the second pass on to the end.
void ScenePuzzle::lastBonusToEnd() {
    SupportSkillManager& support = SupportSkillManager::Instance();
    // Read before the calls below, which end those very skills; the answer picks the
    // longer-standing support wait further down.
    const bool continuous = support.IsContinuouslySkillExecution();
    support.ForceEndExecutingSkill(SupportSkillManager::EBootType::eContinuously, {Timing::eAlways});
    support.ForceEndExecutingSkill(SupportSkillManager::EBootType::ePassive, {});
    if (!isBootedLastBonus && model.Ending().IsNeedLastBonusExec()) {
        StageServices::PlayPreset(Sound::MainPuzzle::SeLastBonus);
        SupportSkillManager::SetIsLastBonusEnter(true);
        support.UpdateBootConditions(Timing::eBetweenLastBonus, 0);
        // The bonus begins only when its direction has ended: until the callback sets eLastBonus,
        // puzzleMain stays idle in eMax.
        presentation->PlayDirectionAnimLastBonus([self = Engine::Ref<ScenePuzzle>(this)] {
            if (self) {
                self->_State = E_GameState::eLastBonus;
            }
        });
        return;
    }
    // After a last bonus the state is still eLastBonus, and without this line puzzleMain would
    // keep calling lastBonus during the wait.
    _State = E_GameState::eMax;
    const float wait = continuous ? PuzzleDefine::ForEndIntervalWaitSupport : PuzzleDefine::ForEndIntervalNotFever;
    routines.push_back(UtilityCoroutine::Run::WaitFunc(*this, wait, [this] { end(); }));
}

// One step of the bonus, repeated by onTimeUp frame after frame until LastBonusExec returns true.
// Setting the flag on each step is harmless, and it has to be set before lastBonusToEnd reads it.
void ScenePuzzle::lastBonus() {
    isBootedLastBonus = true;
    const bool ended = model.Ending().LastBonusExec(
        [this](Engine::Vec3 at) { presentation->EffectEmit(EffectManager::E_Effect::eExplosion_LastBonus, at, nullptr, false); },
        [this](std::function<void()> onEnd) { presentation->LastBonusSpotAnimation(nullptr, std::move(onEnd)); });
    if (ended) {
        lastBonusToEnd();
    }
}

// Sends the finished play to the server and, once it is taken, switches to the result screen.
// OnUpdate goes on running while the answer is awaited.
void ScenePuzzle::end() {
    isEndRequested = true;
    board->SetEnablePhysics(false);
    const auto item = MissionMng::Instance().GetCurrentMusicMission();
    // A play without a current music mission reports a progress of 0.
    const int32_t progress = item ? saturated(item->CurrentProgress()) : 0;
    // The progress is written into the model before the result is sent. It goes to the mission of
    // the played mode only; other modes, or a mode without its mission, write none.
    if (model.GameMode == Mode::Mission && model.Missions.MusicMission()) {
        model.Missions.MusicMission()->SetProgress(progress);
    } else if (model.GameMode == Mode::Extra && model.Missions.ExMission()) {
        model.Missions.ExMission()->SetProgress(progress);
    }
    const Engine::Ref<ScenePuzzle> self(this);
    awaitingServer = true;
    model.Ending().TransmitGameResult(
        [self](std::shared_ptr<App::GameResult::GameResult> result, const App::GameResult::Score& score) {
            if (!self) {
                return;
            }
            auto args = std::make_shared<GameResult::SceneGameResultArgs>(
                std::move(result), std::make_shared<App::GameResult::Score>(score), self->model.stageType);
            self->awaitingServer = false;
            // Stops the frame step before listeners and the scene change run, so nothing of the
            // play moves under them.
            self->isPlayEnding = true;
            self->OnPlayClosed.Emit();
            // The callback holds only the arguments and not the scene, so it does not depend on
            // the scene still being there.
            UI::SceneChange::SetEnable(true, [args] {
                Engine::Application::SetTargetFrameRate(kAfterPlayFrameRate);
                if (Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance()) {
                    popups->SetActiveTouchEffect(true);
                }
                ScreenTransitionManager::SwitchStart(Level::GameResult, 0, args);
            });
        },
        [self] {
            if (self) {
                self->awaitingServer = false;
                self->onEndFailed();
            }
        });
}

// The play is over and the server did not take it: the player still leaves, through the after-play
// summary to home, as a retire does.
void ScenePuzzle::onEndFailed() {
    Debug::LogError("ScenePuzzle: the play's end was not accepted");
    retire();
}

// Leaves the play without a result screen. The frame step stops at once, and Home is opened
// whether the summary call succeeds or fails, so a lost connection cannot hold the player here.
void ScenePuzzle::retire() {
    isPlayEnding = true;
    Engine::Application::SetTargetFrameRate(kAfterPlayFrameRate);
    Data::Service::Basic::GetBasicDataAfterPuzzleService::GetBasicDataAfterPuzzle(
        static_cast<int32_t>(model.stageType), [](const auto&) { ScreenTransitionManager::SwitchStart(Level::Home, 0); },
        [](const auto&, const auto&) { ScreenTransitionManager::SwitchStart(Level::Home, 0); });
}

// The short way out: no summary is fetched from the server first.
void ScenePuzzle::leaveToHome() {
    isPlayEnding = true;
    ScreenTransitionManager::SwitchStart(Level::Home, 0);
}

// Closes the first tutorial in place of the encore and result steps. Buttons, help and the board's
// touch are shut before the step is sent, as the board remains on screen until the answer comes.
void ScenePuzzle::onCompleteTutorial() {
    presentation->SetBtnEnable(false, false);
    presentation->SetHelpButtonInteractable(false);
    PuzzleTapManager::Instance().SetTouchEnable(TouchState::Game, false);
    if (Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance()) {
        popups->SetActiveTouchEffect(true);
    }
    storeTutorialStep(false);
}

// While the step is on its way the play waits for the server, as it does for a play's end.
void ScenePuzzle::storeTutorialStep(bool again) {
    const Engine::Ref<ScenePuzzle> self(this);
    const auto stored = [self] {
        if (self) {
            self->awaitingServer = false;
            self->tutorialStored();
        }
    };
    const auto refused = [self] {
        if (self) {
            self->awaitingServer = false;
            self->offerTutorialRetry();
        }
    };
    awaitingServer = true;
    App::ClientData::Tutorial& tutorial = DataManager::Instance().Tutorial();
    // A retry reports the step as it stands; incrementing again would move the tutorial on by two
    // steps for one play.
    if (again) {
        tutorial.ReportTutorialStep(stored, refused);
    } else {
        tutorial.IncrementTutorialStep(stored, refused);
    }
}

// After step 5 the player's own teams come back from the copy the tutorial set aside.
void ScenePuzzle::tutorialStored() {
    DataManager& data = DataManager::Instance();
    // Done before listeners are told and Home opens, so both find the player's own teams.
    data.Units = data.TmpUnits;
    isPlayEnding = true;
    OnPlayClosed.Emit();
    UI::SceneChange::SetEnable(true, [] { ScreenTransitionManager::SwitchStart(Level::Home, 0); });
}

// A step the server did not store is offered again; giving up leaves through the logout notice, as
// the tutorial cannot go on without it.
void ScenePuzzle::offerTutorialRetry() {
    Debug::LogError("[Turtorial] ステップ更新通信エラー");
    Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance();
    // Without the popup controller the question cannot be asked, so this counts as giving up.
    if (!popups) {
        Core::Manager::NetworkManager::NotifyLogout(nullptr);
        return;
    }
    const Engine::Ref<ScenePuzzle> self(this);
    UI::UIPopupFramePrefab::ClassData data;
    data.strInnerText = Localizer::LocalizeUtil::GetString(TutorialRetryText);
    data.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo;
    // A retry that is refused comes back here through storeTutorialStep, so the question returns
    // until the step is stored or the player says no.
    data.actionYes = [self] {
        if (self) {
            self->storeTutorialStep(true);
        }
    };
    data.actionNo = [] { Core::Manager::NetworkManager::NotifyLogout(nullptr); };
    popups->OpenPopup(std::move(data));
}

}  // namespace Brevant::Scenes::Puzzle
