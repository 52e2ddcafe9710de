#include "puzzle/view/hud/UIGameMain.h"

#include "engine/loop/Application.h"
#include "engine/physics/PhysicsBody.h"
#include "foundation/extensions/ActionExtension.h"
#include "puzzle/skills/SupportSkillManager.h"
#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/input/PuzzleTapManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/Timer.h"
#include "puzzle/view/UIPopupEncoreConfirm.h"
#include "puzzle/view/UIPopupPause.h"

namespace Brevant::Scenes::Puzzle {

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
