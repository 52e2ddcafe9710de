/*
 * Plays the tutorial's steps on a real board, with its outside effects recorded in place of being
 * shown. Dialog closings, button states and hint texts land in vectors, and a test drives time
 * with Step and answers a dialog with CloseDialog. The tutorial keeps its progress in the shared
 * record_, so tests both read the sub-step there and set it directly to jump to a step.
 * NewTutorial has to come first, since it builds the board and the tutorial that the helpers use.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "player/DataManager.h"
#include "foundation/config/LocalizeConfigManager.h"
#include "player/PlayerRequests.h"
#include "player/tutorial/Tutorial.h"
#include "puzzle/stage/PlacedBoardFixture.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tutorial/TutorialBoard.h"
#include "puzzle/view/PuzzleMissionTutorialView.h"
#include "support/TestCatalogs.h"

namespace {
namespace TutorialBoardTests {

using namespace Brevant::Scenes::Puzzle;
using Brevant::App::ClientData::PlayerRequests;
using Brevant::App::ClientData::Tutorial;
using Popup = Tutorial::TutorialPopup;

// The tutorial play's board with its help dialogs held open until the test closes them.
class TutorialBoardTest : public StageTests::PlacedBoardFixture {
protected:
    void SetUpSession() override {
        PlacedBoardFixture::SetUpSession();
        // The help pages read their texts from the sample content's catalog.
        Solvane::Localize::LocalizeConfigManager::SetConfig(std::make_shared<TestSupport::TestCatalogs>(
            std::string(BREVANT_CONTENT_DIR) + "/streaming/locales"));
        // Keeps the quit callback without calling it, so the tutorial sees a dialog that stays
        // open. What follows a dialog runs only when a test calls CloseDialog.
        PlayerRequests::Current().openTutorialHelp = [this](bool, auto, std::function<void()> onQuit) {
            dialogs.push_back(std::move(onQuit));
        };
    }

    // Builds a fresh board and tutorial and empties the recorders, so a test that loops over cases
    // sees only what the latest tutorial did.
    TutorialBoard& NewTutorial() {
        missionView_ = PuzzleMissionTutorialView{};
        dialogs.clear();
        buttons.clear();
        tips.clear();
        // The generator takes its seed from the server's second, so the clock is set before
        // SetSeed. The fixed second makes the random layout the same on each run.
        SetServerSeconds(1700000000);
        XORShiftRandom::SetSeed();
        auto* node = Engine::SceneObject::Create("board");
        board_ = node->AddComponent<Board>();
        board_->_BlockPrefab = {DrawnPieceTemplate("Block"), DrawnPieceTemplate("Bomb"),
                                DrawnPieceTemplate("Macaron")};
        board_->_targetParent = node->GetTransform();
        tutorial_ = std::make_unique<TutorialBoard>(*board_, record_);
        tutorial_->missionTutorialView = &missionView_;
        // The callbacks are in place before tutorialInit, which already sends the first hint and
        // the first button state; set any later, they would miss both.
        tutorial_->BtnEnableFunc = [this](bool pause, bool fan) { buttons.emplace_back(pause, fan); };
        tutorial_->TutorialTipsSetFunc = [this](const std::string& text, auto, int32_t) {
            tips.push_back(text);
        };
        tutorial_->tutorialInit();
        return *tutorial_;
    }

    // Advances the engine, then the board, then the tutorial by 0.02 seconds each, so the tutorial
    // judges its goal on a board already moved in the same frame. Sixty frames are 1.2 seconds of
    // play.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1, 0.02f);
            board_->Update_(0.02f);
            tutorial_->Update(0.02f);
        }
    }

    void CloseDialog() {
        ASSERT_FALSE(dialogs.empty());
        // The callback is moved out and removed before it runs, because closing one dialog may
        // open another and push to this vector while the call is still going on.
        std::function<void()> close = std::move(dialogs.back());
        dialogs.pop_back();
        close();
    }

    // Taps an erasable group each frame until none is left.
    void EraseEverything() {
        // The frame limit ends the loop, after 8 seconds of play, if pieces remain that no tap can
        // erase; the caller then finds the board not empty.
        for (int frame = 0; frame < 400 && !board_->Blocks().empty(); ++frame) {
            for (Piece* piece : board_->Blocks()) {
                // One successful tap ends the walk for this frame, as a tap can change the list
                // being walked. The Step that follows lets the erasing run before the next search.
                if (board_->Taps().TapBlock(*piece, nullptr)) {
                    break;
                }
            }
            Step(1);
        }
    }

    Tutorial record_;
    PuzzleMissionTutorialView missionView_;
    // Declared after record_ and missionView_, which the tutorial works on, so that it is
    // destroyed before them.
    std::unique_ptr<TutorialBoard> tutorial_;
    std::vector<std::function<void()>> dialogs;
    // Each pair holds the pause button's state first and the fan button's second.
    std::vector<std::pair<bool, bool>> buttons;
    std::vector<std::string> tips;
};

TEST_F(TutorialBoardTest, TheFirstStepLaysOutFifteenPiecesInSixGroupsAndOpensItsDialogOnceUnpaused) {
    TutorialBoard& tutorial = NewTutorial();
    EXPECT_EQ(tips, std::vector<std::string>{"PuzzleTutorialTips_0000"});
    EXPECT_EQ(buttons, (std::vector<std::pair<bool, bool>>{{true, false}})) << "no fan yet";
    int begun = 0;
    tutorial.TutorialBegin([&] { ++begun; });
    EXPECT_EQ(board_->Blocks().size(), 15u);
    EXPECT_EQ(board_->BlockGroups().Count(), 6);
    AppData::SetIsPause(true);
    // Sixty frames are enough to open the dialog when nothing is paused, as the other tests show.
    // A single frame after the pause ends then opens it, so the waiting time has already run out
    // by then.
    Step(60);
    EXPECT_TRUE(dialogs.empty()) << "a pause holds the dialog back";
    AppData::SetIsPause(false);
    Step(1);
    CloseDialog();
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(missionView_.Shown(), std::vector<Popup>{Popup::PazzulTap});
    EXPECT_EQ(buttons.back(), std::make_pair(true, true));
}

TEST_F(TutorialBoardTest, TheTeamsAreSetAsideAndTheCurrentOnePlaysWithTheTutorialsOwnMembers) {
    using Brevant::App::ClientData::Member;
    using Brevant::App::ClientData::Unit;
    using Brevant::App::ClientData::Units;
    Brevant::Core::Manager::DataManager& data = Brevant::Core::Manager::DataManager::Instance();
    Member leader(101, 11);
    Member support(102, 12);
    Unit team;
    // The same support member fills two places, so the comparison of the saved team also shows
    // that order and repeats are kept.
    team.Members = {&leader, &support, &support};
    data.Units = Units(team);
    NewTutorial();
    EXPECT_EQ(data.TmpUnits.Count(), 1);
    EXPECT_EQ(data.TmpUnits.Current().Members, (std::array<Member*, 3>{&leader, &support, &support}))
        << "the player's team as it was";
    const Unit& playing = data.Units.Current();
    // The tutorial's members are objects of their own, which differ from the player's but count as
    // owned and not new.
    for (Member* member : playing.Members) {
        ASSERT_NE(member, nullptr);
        EXPECT_NE(member, &leader);
        EXPECT_NE(member, &support);
        EXPECT_TRUE(member->IsHave);
        EXPECT_FALSE(member->IsNew());
    }
    EXPECT_NE(playing.Leader(), playing.Support1());
    EXPECT_EQ(board_->Members(),
              (std::vector<int32_t>{PuzzleDefine::TutorialMemberIdSorvi, PuzzleDefine::TutorialMemberIdVelisse,
                                    PuzzleDefine::TutorialMemberIdEssany}));
    // The play puts the teams back before its board goes.
    data.Units = data.TmpUnits.Copy();
}

TEST_F(TutorialBoardTest, EmptyingTheFirstBoardEndsTheStepWithoutRefillsAndLaysOutTheSecond) {
    TutorialBoard& tutorial = NewTutorial();
    tutorial.TutorialBegin(nullptr);
    Step(60);
    CloseDialog();
    // This can finish only because the first step adds no pieces; with refills the board would
    // never be empty.
    EraseEverything();
    EXPECT_TRUE(board_->Blocks().empty()) << "no refill in the first step";
    EXPECT_TRUE(tutorial.isStepCompleted);
    EXPECT_TRUE(tutorial.IsTutorialPopupOpened);
    // The goal is already met at this point. An open help panel still holds the change to the next
    // step, here for 100 frames or 2 seconds, and once it closes 60 frames are enough.
    missionView_.SetIsOpen(true);
    Step(100);
    EXPECT_EQ(record_.TutorialSubStep, 0) << "an open help panel holds the step change";
    missionView_.SetIsOpen(false);
    Step(60);
    EXPECT_EQ(record_.TutorialSubStep, 1);
    EXPECT_EQ(tips.back(), "PuzzleTutorialTips_0001");
    CloseDialog();
    EXPECT_FALSE(tutorial.IsTutorialPopupOpened);
    // The second board has the usual 45 pieces and takes refills again, which the first step had
    // switched off.
    EXPECT_EQ(board_->Blocks().size(), 45u);
    EXPECT_TRUE(board_->IsBlockAddEnable);
    EXPECT_EQ(buttons.back(), std::make_pair(true, false)) << "no fan in the long-chain step";
    EXPECT_EQ(missionView_.Shown().back(), Popup::PazzleLongChain);
}

TEST_F(TutorialBoardTest, EachStepsGoal) {
    TutorialBoard& tutorial = NewTutorial();
    bool showtime = false;
    tutorial.IsEnterShowTimeCheckFunc = [&] { return showtime; };
    // Sets the sub-step by hand and asks for its goal alone, so the goals can be checked in any
    // order without playing the steps between them.
    const auto goal = [&](int32_t subStep) {
        record_.TutorialSubStep = subStep;
        return tutorial.isStepClear();
    };
    EXPECT_TRUE(goal(0)) << "an empty board";
    Row(PuzzleDefine::TutorialMemberIdSorvi, 10, -300.0f, 0.0f);
    EXPECT_FALSE(goal(0));
    EXPECT_FALSE(goal(1)) << "10 pieces";
    // Pieces in a row stand 60 apart, so ten from -300 end at 240 and this one at 300 continues
    // the line. That makes the 11 connected pieces which step 1 asks for.
    Row(PuzzleDefine::TutorialMemberIdSorvi, 1, 300.0f, 0.0f);
    EXPECT_TRUE(goal(1)) << "11 pieces";
    EXPECT_FALSE(goal(2));
    Piece* bomb = Bomb(0.0f, 600.0f);
    EXPECT_TRUE(goal(2));
    EXPECT_FALSE(goal(3));
    // Step 3 asks for an explosion, not just for a bomb on the board: the same bomb was there when
    // the goal failed above.
    board_->Bombs().ExplosionBomb(*bomb, false, 0.0f);
    EXPECT_TRUE(goal(3)) << "a bomb went off";
    EXPECT_FALSE(goal(4));
    // Steps 4 and 5 are opposites: step 4 passes while showtime is on and step 5 once it is off.
    // Step 5 therefore passes here before showtime has ever begun, and relies on step 4 coming
    // first.
    EXPECT_TRUE(goal(5));
    showtime = true;
    EXPECT_TRUE(goal(4));
    EXPECT_FALSE(goal(5));
    EXPECT_TRUE(goal(6));
    EXPECT_FALSE(goal(7));
}

TEST_F(TutorialBoardTest, PassingTheLastStepPlaysTheEndVoiceAndCompletesWhenItsDialogCloses) {
    TutorialBoard& tutorial = NewTutorial();
    bool completed = false;
    tutorial.OnCompleteTutorial = [&completed] { completed = true; };
    record_.TutorialSubStep = TutorialBoard::FinalStep;
    tips.clear();
    tutorial.NextStep(true);
    ASSERT_TRUE(tutorial.IsTutorialEnd());
    using Sound = Brevant::Define::SoundDefine;
    // The whole list is compared, so a second voice or a different speaker fails as well.
    EXPECT_EQ(
        memberVoices,
        (std::vector<std::tuple<std::string, Sound::VoiceCuePreset, int32_t>>{
            {Sound::ToAcbName(Sound::SoundType::Member, std::to_string(PuzzleDefine::TutorialMemberIdSorvi)),
             Sound::VoiceCuePreset::CvGameEnd, 80}}));
    EXPECT_TRUE(tips.empty()) << "no hint after the last step";
    // The end of the tutorial and its completion are separate: IsTutorialEnd is already true, but
    // the completion callback waits for the last dialog to close.
    EXPECT_FALSE(completed);
    CloseDialog();
    EXPECT_TRUE(completed);
}

TEST_F(TutorialBoardTest, ATutorialStageOpensTheDialogOfItsMusicMission) {
    struct Case {
        int32_t mission;
        Popup popup;
    };
    // Missions 2 and 5 have dialogs of their own, while 7 falls back to the one for the first
    // stage.
    for (const Case c :
         {Case{2, Popup::MissionStage2}, Case{5, Popup::MissionStage5}, Case{7, Popup::MissionStage1}}) {
        RestartSession();
        TutorialBoard& tutorial = NewTutorial();
        int ended = 0;
        tutorial.MissionTutorialBegin(c.mission, [&] { ++ended; });
        Step(60);
        CloseDialog();
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(missionView_.Shown(), std::vector<Popup>{c.popup}) << c.mission;
    }
}

}  // namespace TutorialBoardTests
}  // namespace
