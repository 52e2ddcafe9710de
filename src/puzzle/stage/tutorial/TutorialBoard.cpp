/*
 * Runs the tutorial as a chain of sub-steps driven by Update. When isStepClear holds,
 * forceStepExec locks the controls and starts a wait; NextStep then moves on and showPopup opens
 * the dialog, whose end calls afterPopup to unlock the controls and prepare the board through
 * initBlocks. The waits are plain timers advanced by runWaits, and two flags keep each step from
 * being prepared or completed twice. tutorialInit has to come first, then TutorialBegin, which
 * lays out the first board.
 */
#include "puzzle/stage/tutorial/TutorialBoard.h"

#include <algorithm>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/counters/ComboConductor.h"
#include "puzzle/stage/counters/FeverConductor.h"
#include "puzzle/stage/counters/SkillConductor.h"
#include "puzzle/stage/input/PuzzleTapManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/GameTimer.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"
#include "puzzle/stage/tutorial/PuzzleTutorialView.h"
#include "puzzle/view/PuzzleMissionTutorialView.h"

namespace Brevant::Scenes::Puzzle {

namespace {

using TutorialPopupKind = App::ClientData::TutorialPopup;

// Seconds, compared in runWaits with the summed frame times.
constexpr float kTutorialDialogWait = 1.0f;
constexpr float kTutorialStepWait = 1.0f;
constexpr float kTutorialTouchWait = 0.2f;
constexpr int32_t kTutorialTipSize = 30;

// One row of the fixed boards: `count` pieces of the member from (x, y), `dx` apart.
struct TutorialRow {
    int32_t member;
    int32_t count;
    float x;
    float y;
    // Negative values lay the row out to the left.
    float dx;
};

constexpr int32_t Sorvi = PuzzleDefine::TutorialMemberIdSorvi;
constexpr int32_t Ivolet = PuzzleDefine::TutorialMemberIdIvolet;
constexpr int32_t Oppeline = PuzzleDefine::TutorialMemberIdOppeline;
constexpr int32_t Velisse = PuzzleDefine::TutorialMemberIdVelisse;
constexpr int32_t Tiberra = PuzzleDefine::TutorialMemberIdTiberra;
constexpr int32_t Brindel = PuzzleDefine::TutorialMemberIdBrindel;
constexpr int32_t Essany = PuzzleDefine::TutorialMemberIdEssany;

// Six small groups, each a tap can erase.
constexpr TutorialRow kTutorialFirstBoard[] = {{Tiberra, 3, 0, 0, 90},      {Sorvi, 2, -100, 0, -90},
                                               {Essany, 3, -100, 150, 90},  {Ivolet, 2, 200, 150, 90},
                                               {Oppeline, 2, 200, 300, 90}, {Brindel, 3, -200, 150, -90}};
// Rows with one start point put two pieces on each point; the pile settles them.
constexpr TutorialRow kTutorialSecondBoard[] = {
    {Sorvi, 3, -200, 500, 100},    {Ivolet, 3, -200, 500, 100},   {Oppeline, 3, 200, 650, 100},
    {Tiberra, 3, 200, 650, 100},   {Brindel, 3, -200, 800, 100},  {Essany, 3, -200, 800, 100},
    {Sorvi, 3, 200, 950, 100},     {Ivolet, 3, -200, 950, 100},   {Oppeline, 3, -200, 1100, 100},
    {Tiberra, 3, -200, 1100, 100}, {Brindel, 3, -200, 1250, 100}, {Essany, 3, -200, 1250, 100},
    {Sorvi, 4, -200, 1400, 100},   {Ivolet, 2, -200, 1400, 100},  {Oppeline, 3, 200, 1550, 100}};

// Leader first, as the team holds them.
constexpr std::array<int32_t, 3> kTutorialTeam{Sorvi, Velisse, Essany};

// Dialog values follow the sub-steps shifted by one, so sub-step 3 opens the dialog with value 4.
// The enum has to keep that order.
TutorialPopupKind tutorialStepPopup(int32_t subStep) {
    return static_cast<TutorialPopupKind>(subStep + 1);
}

}  // namespace

TutorialBoard::TutorialBoard(BlockManagerWithTap& board, App::ClientData::Tutorial& tutorial)
    : board_(board), tutorial_(tutorial) {}

void TutorialBoard::swapInTutorialTeam() {
    Core::Manager::DataManager& data = Core::Manager::DataManager::Instance();
    // Copied before the loop at the end overwrites the current team's members.
    data.TmpUnits = data.Units.Copy();
    for (size_t i = 0; i < kTutorialTeam.size(); ++i) {
        // From the member master, owned and not new, whatever the player has.
        tutorialTeam_[i] = std::make_unique<App::ClientData::Member>(kTutorialTeam[i], false);
    }
    if (data.Units.Count() == 0) {
        return;
    }
    App::ClientData::Unit& team = data.Units.Current();
    for (size_t i = 0; i < kTutorialTeam.size(); ++i) {
        // The team holds plain pointers while tutorialTeam_ owns the members, so they must not be
        // used after this object is gone.
        team.Members[i] = tutorialTeam_[i].get();
    }
}

void TutorialBoard::tutorialInit() {
    GameTimer::SetIsTutorial(true);
    // Adding pieces stays off until the second board is laid out. Of the switches below, the combo
    // counter and the fever gauge come back at sub-step 4, and the skill button after a step's
    // dialog.
    board_.IsBlockAddEnable = false;
    IsTutorialPopupOpened = false;
    SkillConductor::SetIsEnableAddGuage(false);
    SkillConductor::SetIsSkillBtnUseEnable(false);
    FeverConductor::SetIsEnableAddGuage(false);
    ComboConductor::SetIsEnableAddCounter(false);
    if (missionTutorialView) {
        // Both functions capture this, so the view must not call them once this object is
        // destroyed.
        missionTutorialView->SetBlockPhysics = [this](bool enable) { board_.SetEnablePhysics(enable); };
        missionTutorialView->ClearRecheck = [this] {
            if (isStepClear()) {
                // False keeps the sub-step number, so the dialog that follows belongs to the
                // sub-step already set.
                forceStepExec(false);
            }
        };
    }
    swapInTutorialTeam();
    board_.tutorialInit({kTutorialTeam.begin(), kTutorialTeam.end()}, {Tiberra, Ivolet, Oppeline, Brindel});
    showTip();
    if (tutorialView) {
        tutorialView->InitList();
    }
    Extensions::ActionExtension::SafeCall(BtnEnableFunc, true, false);
}

void TutorialBoard::showTip() {
    // Sub-step 4 gives PuzzleTutorialTips_0004; the fixed zeros make a four-digit number just for
    // sub-steps 0 to 9.
    const std::string key = "PuzzleTutorialTips_000" + std::to_string(tutorial_.TutorialSubStep);
    Extensions::ActionExtension::SafeCall(TutorialTipsSetFunc, StageServices::CatalogText(key),
                                          Engine::TextAlignment::MiddleCenter, kTutorialTipSize);
}

void TutorialBoard::setTouch(bool enable) {
    PuzzleTapManager::Instance().SetTouchEnable(PuzzleTapManager::TouchState::Game, enable);
}

void TutorialBoard::TutorialBegin(std::function<void()> didEnd) {
    setTouch(false);
    // The pieces are laid out before the dialog opens, so they already stand behind it. Touch
    // stays off until the dialog's end callback runs.
    initBlocks(0);
    board_.GroupGroup({});
    procWaitTutorial(TutorialPopupKind::PazzulTap, [this, didEnd = std::move(didEnd)] {
        Extensions::ActionExtension::SafeCall(didEnd);
        Extensions::ActionExtension::SafeCall(BtnEnableFunc, true, true);
        setTouch(true);
        if (missionTutorialView) {
            missionTutorialView->SetUI(TutorialPopupKind::PazzulTap);
        }
    });
}

void TutorialBoard::MissionTutorialBegin(int32_t musicMissionId, std::function<void()> onEnd) {
    static constexpr TutorialPopupKind kByMission[] = {
        TutorialPopupKind::MissionStage1, TutorialPopupKind::MissionStage2, TutorialPopupKind::MissionStage3,
        TutorialPopupKind::MissionStage4, TutorialPopupKind::MissionStage5};
    // The range is checked before the id is used as an index: 3 reads entry 2, MissionStage3,
    // while 0 or 6 falls back to the first stage.
    const TutorialPopupKind popup = musicMissionId >= 1 && musicMissionId <= 5
                                        ? kByMission[musicMissionId - 1]
                                        : TutorialPopupKind::MissionStage1;
    setTouch(false);
    procWaitTutorial(popup, [this, popup, onEnd = std::move(onEnd)] {
        setTouch(true);
        Extensions::ActionExtension::SafeCall(BtnEnableFunc, true, true);
        Extensions::ActionExtension::SafeCall(onEnd);
        if (missionTutorialView) {
            missionTutorialView->SetUI(popup);
        }
    });
}

// The dialog opens a second after the ask, and not while the play is paused.
void TutorialBoard::procWaitTutorial(TutorialPopup popupType, std::function<void()> onEnd) {
    // Zero starts the wait and a negative value means none is running. There is a single slot, so
    // a second call before the dialog opens replaces the first one's dialog and callback.
    popupWait_ = 0.0f;
    popupType_ = popupType;
    popupEnd_ = std::move(onEnd);
}

void TutorialBoard::row(int32_t member, int32_t count, float x, float y, float dx) {
    for (int32_t i = 0; i < count; ++i) {
        // For 3 pieces from x -200 with dx -90 this gives -200, -290 and -380, all at the same y.
        board_.CreateBlock(member, {x + static_cast<float>(i) * dx, y});
    }
}

void TutorialBoard::layOutFirstBoard() {
    board_.clearItems();
    for (const TutorialRow& r : kTutorialFirstBoard) {
        row(r.member, r.count, r.x, r.y, r.dx);
    }
}

void TutorialBoard::layOutSecondBoard() {
    // Clears what is left of the first board, as the rows are added to whatever the board holds.
    // They make 45 pieces, of which Sorvi has the most with 10.
    board_.clearItems();
    for (const TutorialRow& r : kTutorialSecondBoard) {
        row(r.member, r.count, r.x, r.y, r.dx);
    }
    board_.IsBlockAddEnable = true;
}

void TutorialBoard::initBlocks(int32_t step) {
    // Prepares a step once; NextStep clears the flag for the next one. Without this guard a second
    // call would, for example, lay out a board again in the middle of play.
    if (tutorialInitialized) {
        return;
    }
    switch (step) {
        case 0:
            layOutFirstBoard();
            break;
        case 1:
            layOutSecondBoard();
            break;
        case 2:
            for (BlockItem* piece : board_.Blocks()) {
                // Only this member's pieces are made touchable here; sub-step 4 does it for all
                // pieces on the board.
                if (piece->MemberID() == Sorvi) {
                    piece->SetIsTachable(true);
                }
            }
            break;
        case 3:
            board_.AddLossBlocks();
            board_.GroupGroup({});
            break;
        case 4:
            for (BlockItem* piece : board_.Blocks()) {
                piece->SetIsTachable(true);
            }
            ComboConductor::SetIsEnableAddCounter(true);
            FeverConductor::SetIsEnableAddGuage(true);
            break;
        case 5:
            if (tutorialView) {
                tutorialView->SetActive(false);
            }
            break;
        default:
            break;
    }
    // Set for sub-steps without preparation too, because Update does not test a step for
    // completion until this is true.
    tutorialInitialized = true;
}

bool TutorialBoard::isStepClear() const {
    const std::vector<BlockItem*>& pieces = board_.Blocks();
    switch (tutorial_.TutorialSubStep) {
        case 0:
            // Also true when the board has no pieces at all.
            return std::none_of(pieces.begin(), pieces.end(), [](const BlockItem* piece) {
                return piece->BlockState() == BlockItem::State::Empty;
            });
        case 1:
            // A chain of 10 is not enough; 11 is the first that passes.
            return board_.BlockGroups().GetMaxChain() > 10;
        case 2:
            return std::any_of(pieces.begin(), pieces.end(),
                               [](const BlockItem* piece) { return piece->IsBomb(); });
        case 3:
            return board_.GetEraseBombCount(BlockItem::E_BombType::eMax) >= 1;
        case 4:
            // Sub-steps 4 and 5 are a pair: 4 waits for the check to turn true and 5 for it to
            // turn false again. Without a check function 4 never clears this way, while 5 clears
            // at once.
            return IsEnterShowTimeCheckFunc && IsEnterShowTimeCheckFunc();
        case 5:
            return !IsEnterShowTimeCheckFunc || !IsEnterShowTimeCheckFunc();
        case 6:
            return true;
        default:
            return false;
    }
}

void TutorialBoard::Update(float deltaTime) {
    runWaits(deltaTime);
    // isStepCompleted matters here: the condition usually stays true during the wait, and calling
    // forceStepExec every frame would keep resetting that wait to zero, so the step would never
    // advance.
    if (!isStepCompleted && tutorialInitialized && !IsTutorialEnd() && isStepClear()) {
        forceStepExec(true);
    }
    // Comes last, so the arrows follow a sub-step that changed in this same frame.
    updateArrow();
}

void TutorialBoard::runWaits(float deltaTime) {
    // The time is added before the pause is checked, so a pause holds back the opening but not the
    // count. After 1.4 seconds, part of it paused, the dialog opens in the first frame without
    // pause.
    if (popupWait_ >= 0.0f && (popupWait_ += deltaTime) >= kTutorialDialogWait && !AppData::IsPause()) {
        // Each wait is switched off before its action runs, so a wait started from inside that
        // action is not wiped out afterwards.
        popupWait_ = -1.0f;
        tutorial_.OpenTutorialDialog(popupType_, std::move(popupEnd_));
    }
    // Here the open view is tested before the time is added, so this wait stands still while the
    // view is open.
    if (stepWait_ >= 0.0f && !(missionTutorialView && missionTutorialView->IsOpen()) &&
        (stepWait_ += deltaTime) >= kTutorialStepWait) {
        stepWait_ = -1.0f;
        NextStep(stepUpdates_);
    }
    if (touchWait_ >= 0.0f && (touchWait_ += deltaTime) >= kTutorialTouchWait) {
        touchWait_ = -1.0f;
        setTouch(true);
    }
}

void TutorialBoard::forceStepExec(bool updateStep) {
    // The locks set from here on are released in afterPopup, touch a little later through
    // touchWait_. A new lock added here needs its release there.
    isStepCompleted = true;
    Extensions::ActionExtension::SafeCall(BtnEnableFunc, false, false);
    Extensions::ActionExtension::SafeCall(HelpBtnEnableFunc, false);
    IsTutorialPopupOpened = true;
    Timer::SetIsTimerUpdate(false);
    SkillConductor::SetIsSkillBtnUseEnable(false);
    setTouch(false);
    stepWait_ = 0.0f;
    stepUpdates_ = updateStep;
}

void TutorialBoard::NextStep(bool updateStep) {
    if (updateStep) {
        // Counted up first, so the end test, the tip and the dialog below all see the new
        // sub-step.
        tutorial_.IncrementTutorialSubStep();
    }
    if (IsTutorialEnd()) {
        StageServices::PlayVoice(
            Define::SoundDefine::ToAcbName(Define::SoundDefine::SoundType::Member, std::to_string(Sorvi)),
            Define::SoundDefine::VoiceCuePreset::CvGameEnd, PuzzleDefine::VoPriorityGameEnd);
    } else {
        // Reopens the guard in initBlocks and also stops Update from testing the new step until
        // its board is prepared. At the end of the tutorial both flags keep their values, so no
        // further step starts.
        tutorialInitialized = false;
        isStepCompleted = false;
        showTip();
    }
    showPopup();
}

void TutorialBoard::showPopup() {
    if (tutorialView) {
        tutorialView->SetActive(false);
    }
    // Sub-step 3 refills and regroups the board before its dialog opens; the others wait for the
    // dialog to end, which is why afterPopup leaves 3 out.
    if (tutorial_.TutorialSubStep == 3) {
        initBlocks(3);
    }
    tutorial_.OpenTutorialDialog(tutorialStepPopup(tutorial_.TutorialSubStep), [this] { afterPopup(); });
}

void TutorialBoard::afterPopup() {
    const int32_t subStep = tutorial_.TutorialSubStep;
    IsTutorialPopupOpened = false;
    Timer::SetIsTimerUpdate(true);
    SkillConductor::SetIsSkillBtnUseEnable(true);
    Extensions::ActionExtension::SafeCall(HelpBtnEnableFunc, true);
    // The second flag is false for sub-step 1 alone.
    Extensions::ActionExtension::SafeCall(BtnEnableFunc, true, subStep != 1);
    if (IsTutorialEnd()) {
        Extensions::ActionExtension::SafeCall(OnCompleteTutorial);
        // Returns before the touch wait is started, so touch stays off once the tutorial is
        // complete.
        return;
    }
    if (missionTutorialView) {
        missionTutorialView->SetUI(tutorialStepPopup(subStep));
    }
    if (subStep != 3) {
        initBlocks(subStep);
    }
    // Touch comes back 0.2 seconds after the dialog has ended, not in the same frame.
    touchWait_ = 0.0f;
}

void TutorialBoard::updateArrow() {
    if (!tutorialView) {
        return;
    }
    if (IsTutorialEnd()) {
        tutorialView->SetActive(false);
    } else if (tutorial_.TutorialSubStep == 3) {
        // Runs every frame, so arrows follow bombs that appear or go. Sub-steps other than 0 and 3
        // leave the icons alone, since showPopup has already hidden them.
        tutorialView->SetUIBom(board_.Bombs().GetBombArray());
    } else if (tutorial_.TutorialSubStep == 0) {
        tutorialView->SetUI(board_.BlockGroups());
    }
}

}  // namespace Brevant::Scenes::Puzzle
