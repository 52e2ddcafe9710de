#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/text/TextStyle.h"
#include "foundation/defines/GameDefine.h"
#include "player/Member.h"
#include "player/tutorial/Tutorial.h"

namespace Brevant::Scenes::Puzzle {

class BlockManagerWithTap;
class PuzzleMissionTutorialView;
class PuzzleTutorialView;

// The beginner tutorial's script on the board: the fixed boards of its first steps, each step's goal,
// checked every frame, and the step change that pauses the play, advances the tutorial's sub-step and
// opens the step's help dialog; and the help dialog that starts each tutorial stage after it.
class TutorialBoard {
public:
    using TutorialPopup = App::ClientData::TutorialPopup;
    static constexpr int32_t FinalStep = 5;

    TutorialBoard(BlockManagerWithTap& board, App::ClientData::Tutorial& tutorial);
    TutorialBoard(const TutorialBoard&) = delete;
    TutorialBoard& operator=(const TutorialBoard&) = delete;

    // Pause button enabled, fan button enabled.
    std::function<void(bool, bool)> BtnEnableFunc;
    std::function<void(bool)> HelpBtnEnableFunc;
    std::function<bool()> IsEnterShowTimeCheckFunc;
    std::function<void(const std::string&, Engine::TextAlignment, int32_t)> TutorialTipsSetFunc;
    std::function<void()> OnCompleteTutorial;
    PuzzleTutorialView* tutorialView = nullptr;
    PuzzleMissionTutorialView* missionTutorialView = nullptr;

    bool IsTutorialPopupOpened = false;
    bool tutorialInitialized = false;
    bool isStepCompleted = false;
    bool IsTutorialEnd() const { return tutorial_.TutorialSubStep > FinalStep; }
    int32_t SubStep() const { return tutorial_.TutorialSubStep; }

    // The tutorial play's set-up, in place of the board's own. The player's teams are set aside and the
    // current one plays with the tutorial's three members.
    void tutorialInit();
    void TutorialBegin(std::function<void()> didEnd);
    // The help dialog of a tutorial stage, chosen by the stage's music mission.
    void MissionTutorialBegin(int32_t musicMissionId, std::function<void()> onEnd);
    void initBlocks(int32_t step);
    bool isStepClear() const;
    // One frame of the tutorial play.
    void Update(float deltaTime);
    void forceStepExec(bool updateStep);
    void NextStep(bool updateStep);
    void showPopup();
    void updateArrow();

private:
    void swapInTutorialTeam();
    void layOutFirstBoard();
    void layOutSecondBoard();
    void row(int32_t member, int32_t count, float x, float y, float dx);
    void procWaitTutorial(TutorialPopup popupType, std::function<void()> onEnd);
    void showTip();
    void setTouch(bool enable);
    void afterPopup();
    void runWaits(float deltaTime);

    BlockManagerWithTap& board_;
    App::ClientData::Tutorial& tutorial_;
    // The step change under way: seconds waited with the help panel closed, or below 0 for none.
    float stepWait_ = -1.0f;
    bool stepUpdates_ = false;
    // A dialog waiting to open: seconds waited, its kind and its close action.
    float popupWait_ = -1.0f;
    TutorialPopup popupType_ = TutorialPopup::None;
    std::function<void()> popupEnd_;
    // Game touch comes back a moment after a step's dialog closes.
    float touchWait_ = -1.0f;
    // The members the current team plays with while the teams are set aside; none before the set-up.
    // The play puts the teams back from `DataManager.TmpUnits` when it ends, before this board goes.
    std::array<std::unique_ptr<App::ClientData::Member>, Define::GameDefine::TeamMemberNum> tutorialTeam_;
};

}  // namespace Brevant::Scenes::Puzzle
