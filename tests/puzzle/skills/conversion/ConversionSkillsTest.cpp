/*
 * Runs the three skills that turn pieces into another member and checks which pieces change, what
 * they become and when. A test puts rows on the fixture's board and starts a skill from a JSON
 * definition, either to its end with Run or in frames with Start, Step and Finish, then reads the
 * member ids back. Member 101 is the leader here, and skillTarget counts members from 0, so 2
 * means 103. Waits are in seconds and run at 60 frames each, which is where the frame counts
 * around a pause come from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "puzzle/skills/SkillExecutorTestFixture.h"
#include "puzzle/stage/input/PuzzleTapManager.h"
#include "puzzle/stage/timers/Timer.h"

namespace {
namespace ConversionSkillTests {

using namespace Brevant::Scenes::Puzzle;

class ConversionSkillsTest : public SkillTests::SkillExecutorTestFixture {};

TEST_F(ConversionSkillsTest, TheShapesPiecesBecomeTheLeadersButAttributedOnesStay) {
    // The row stands at x -120 to 120 in steps of 60, inside the circle of 200, while the piece at
    // (300, 300) is about 424 from the origin.
    const std::vector<Piece*> row = Row(102, 5, -120.0f, 0.0f);
    row[2]->SetHasHighScoreAttr(true);
    Piece* outside = Row(103, 1, 300.0f, 300.0f)[0];
    ASSERT_TRUE(Run(Kind::eTypeChange,
                    R"({"pickupType":2,"pickupRangeSize":200,"skillValue":800,"toCausingAttr":true,)"
                    R"("causingRange":150})"));
    for (const int i : {0, 1, 3, 4}) {
        EXPECT_EQ(row[i]->MemberID(), 101) << i;
        EXPECT_EQ(row[i]->AddSkillValue(), 800) << i;
        EXPECT_TRUE(row[i]->HasCausingExpAttr()) << i;
        EXPECT_FLOAT_EQ(row[i]->CausingRangeRadius(), 150.0f) << i;
    }
    EXPECT_EQ(row[2]->MemberID(), 102) << "a piece with an attribute is never picked";
    EXPECT_EQ(outside->MemberID(), 103);
    EXPECT_EQ(marks.size(), 4u);
}

TEST_F(ConversionSkillsTest, AnEmptyShapeWaitsAndEndsWithoutAChange) {
    Row(102, 2, -300.0f, 0.0f);
    // Emptied right before the run, so that whatever the list holds afterwards comes from this run
    // alone.
    presets.clear();
    ASSERT_TRUE(
        Run(Kind::eTypeChange, R"({"pickupType":2,"positionX":300,"positionY":600,"pickupRangeSize":50})"));
    EXPECT_EQ(Members(102), 2);
    EXPECT_TRUE(presets.empty()) << "no conversion, no change sound";
}

TEST_F(ConversionSkillsTest, TheTargetsBecomeTheMostNumerousOtherMemberWithoutTheLeadersValue) {
    Row(101, 2, -300.0f, -300.0f);
    Row(102, 5, -300.0f, 0.0f);
    const std::vector<Piece*> targets = Row(103, 3, -300.0f, 300.0f);
    ASSERT_TRUE(Run(Kind::eChangeToMostType, R"({"skillTarget":2,"skillValue":700})"));
    for (const Piece* piece : targets) {
        EXPECT_EQ(piece->MemberID(), 102);
        EXPECT_EQ(piece->AddSkillValue(), 0) << "the value is the leader's alone";
    }
}

TEST_F(ConversionSkillsTest, TheMostNumerousNonLeadersBecomeTheTargetAndTheLeaderWhenTooFew) {
    const std::vector<Piece*> leaders = Row(101, 6, -300.0f, -300.0f);
    Row(102, 4, -300.0f, 0.0f);
    Row(103, 2, -300.0f, 300.0f);
    // A num of 0 covers one rank. The target is not ranked itself, so the four of 102 join the two
    // of 103, and the leader keeps its six although it is the largest group.
    ASSERT_TRUE(Run(Kind::eChangeMostTypeTarget, R"({"num":0,"skillTarget":2})"));
    EXPECT_EQ(Members(103), 6) << "the four of 102 joined 103";
    EXPECT_EQ(Members(101), 6) << "the leader is never a rank of its own";

    board_->clearItems();
    Row(101, 3, -300.0f, -300.0f);
    Row(102, 4, -300.0f, 0.0f);
    // A num of 1 covers ranks 0 and 1. Member 102 fills the first and no other non-leader is left,
    // so the leader fills the second: 4 + 3 = 7.
    ASSERT_TRUE(Run(Kind::eChangeMostTypeTarget, R"({"num":1,"skillTarget":2})"));
    EXPECT_EQ(Members(103), 7) << "one non-leader member for two ranks: the leader's pieces go too";
}

TEST_F(ConversionSkillsTest, ADefinitionWithoutTargetsEndsAfterItsFirstWait) {
    Row(102, 4, -300.0f, 0.0f);
    ISkillExecutor* run = Start(Kind::eChangeMostTypeTarget, R"({"skillTargetMulti":[3],"pickupWait":0.5})");
    // The wait of 0.5 s lasts 30 frames: these 20 fall short of it and the next 20 go past it.
    Step(20);
    EXPECT_FALSE(finished);
    ASSERT_TRUE(Finish(run, 20));
    EXPECT_EQ(Members(102), 4);
}

TEST_F(ConversionSkillsTest, AClosedPlayClockKeepsTheCentreSkillsTouchesClosed) {
    Row(102, 2, -300.0f, 0.0f);
    PuzzleTapManager& touches = PuzzleTapManager::Instance();
    for (const bool clockOpen : {false, true}) {
        // Closed again in each round, so that an open state after the second run is that run's own
        // doing.
        touches.SetTouchEnable(PuzzleTapManager::TouchState::CenterSkill, false);
        Timer::SetIsTimerUpdate(clockOpen);
        ASSERT_TRUE(Run(Kind::eChangeToMostType, R"({"skillTarget":1})"));
        EXPECT_EQ(touches.GetTouchState(PuzzleTapManager::TouchState::CenterSkill), clockOpen);
    }
}

TEST_F(ConversionSkillsTest, APauseInTheEffectWaitGoesOnWhereItStood) {
    const std::vector<Piece*> row = Row(102, 3, -300.0f, 0.0f);
    // Equal random bounds fix the draw at three pieces, the whole row, so the result does not
    // depend on chance.
    ISkillExecutor* run = Start(Kind::eTypeChange, R"({"pickupType":6,"skillRandomMin":3,"skillRandomMax":3,)"
                                                   R"("effectWait":1.0})");
    // 40 frames before the pause and 15 after it make 55, short of the 60 in the wait, and ten
    // more pass it. Counting the paused frames would convert too early, and starting the wait anew
    // would convert too late.
    Step(40);
    run->Pause();
    Step(600);
    EXPECT_EQ(Members(102), 3);
    run->Execution();
    Step(15);
    EXPECT_EQ(Members(102), 3);
    Step(10);
    EXPECT_EQ(Members(101), 3);
    EXPECT_TRUE(Finish(run));
}

// The play's pause reaches the skill through the board, which keeps the executor it started.
TEST_F(ConversionSkillsTest, TheBoardsPauseHoldsTheSkillItRunsAndItsResumeGoesOn) {
    Row(102, 3, -300.0f, 0.0f);
    holder = std::make_unique<SkillTests::Holder>(SkillTests::fromText(
        Kind::eTypeChange, R"({"pickupType":6,"skillRandomMin":3,"skillRandomMax":3,"effectWait":1.0})"));
    int ended = 0;
    board_->OnSkillButton(holder.get(), nullptr, nullptr, [&ended] { ++ended; });
    ASSERT_NE(board_->SkillExecutor(), nullptr);
    Step(40);
    // The argument tells whether play goes on: false holds the skill, true lets it continue.
    board_->Pause(false);
    Step(600);
    EXPECT_EQ(Members(102), 3) << "held in its wait";
    EXPECT_EQ(ended, 0);
    board_->Pause(true);
    // The limit of 200 frames makes a skill that never ends fail the checks below instead of
    // hanging the test.
    for (int i = 0; i < 200 && ended == 0; ++i) {
        Step();
    }
    EXPECT_EQ(Members(101), 3);
    EXPECT_EQ(ended, 1);
}

}  // namespace ConversionSkillTests
}  // namespace
