/*
 * Runs the erasing skills on a board of thirty pieces and checks what they remove, how the board
 * is refilled and which shared play state they change and put back. The pieces taken are read from
 * the board's delete list after the run, while the fixture records effects, marks and scoring as
 * they happen. The timed skills also work through static state: the play clock, the lists in
 * AppData and the skill loop that EndLoop discards. Their tests therefore set the clock or start
 * the loop before the skill starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "puzzle/skills/SkillExecutorTestFixture.h"
#include "puzzle/stage/input/PuzzleTapManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/Timer.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/EffectSkillEssany.h"

namespace {
namespace EraseSkillTests {

using namespace Brevant::Scenes::Puzzle;

// Ten pieces of each member in three rows: 101 at y -300, 102 at y 0, 103 at y 300, x from -300 by 60.
class EraseSkillsTest : public SkillTests::SkillExecutorTestFixture {
protected:
    // The base set-up runs first, so that the rows are added to the board it prepared. A test that
    // calls clearItems builds its own pieces afterwards and leaves these three lists alone.
    void SetUp() override {
        SkillExecutorTestFixture::SetUp();
        leaders = Row(101, 10, -300.0f, -300.0f);
        middle = Row(102, 10, -300.0f, 0.0f);
        top = Row(103, 10, -300.0f, 300.0f);
    }

    std::vector<Piece*> leaders;
    std::vector<Piece*> middle;
    std::vector<Piece*> top;
};

TEST_F(EraseSkillsTest, ARandomEraseTakesItsDrawnCountEachCountedAsOnePiece) {
    PuzzleTapManager::Instance().SetTouchEnable(PuzzleTapManager::TouchState::CenterSkill, false);
    ASSERT_TRUE(Run(Kind::eDelete, R"({"pickupType":6,"skillRandomMin":5,"skillRandomMax":8})"));
    const size_t erased = board_->GetDeleteList().size();
    EXPECT_GE(erased, 5u);
    EXPECT_LE(erased, 8u);
    EXPECT_EQ(effects, std::vector<Effect>(erased, Effect::eExplosion_Normal));
    EXPECT_EQ(board_->Blocks().size(), 30u) << "every erased piece refilled";
    // Scoring is reported once for the run, however many pieces it erased.
    EXPECT_EQ(scored, 1);
    EXPECT_TRUE(PuzzleTapManager::Instance().GetTouchState(PuzzleTapManager::TouchState::CenterSkill));
}

TEST_F(EraseSkillsTest, ARangeEraseTakesTheCircleEachCountedAsTheWhole) {
    // The middle row runs from -300 to 240. The piece at -240 is outside the circle of 220 by its
    // centre but reaches in with its collider; the one at -300 does not, and the other rows are
    // 300 away.
    ASSERT_TRUE(Run(Kind::eDelete, R"({"pickupType":2,"positionX":0,"positionY":0,"pickupRangeSize":220})"));
    EXPECT_EQ(board_->GetDeleteList().size(), 9u)
        << "x from -240 to 240 of the middle row: the circle takes the pieces it overlaps";
    EXPECT_EQ(effects, std::vector<Effect>(9, Effect::eExplosion_Normal2));
    EXPECT_TRUE(OnBoard(middle[0]));
    EXPECT_FALSE(OnBoard(middle[1]));
}

TEST_F(EraseSkillsTest, ASortedEraseMarksOnePieceAFrameFromTheCentreOut) {
    ASSERT_TRUE(Run(Kind::eDelete,
                    R"({"pickupType":2,"positionX":0,"positionY":0,"pickupRangeSize":220,"sortType":16})"));
    ASSERT_EQ(marks.size(), 9u);
    for (size_t i = 1; i < marks.size(); ++i) {
        EXPECT_EQ(marks[i].frame, marks[i - 1].frame + 1) << i;
        // Two pieces can be equally far out on either side, such as -60 and 60, so neighbours may
        // tie.
        EXPECT_LE(std::abs(marks[i - 1].at.x), std::abs(marks[i].at.x)) << i;
    }
    marks.clear();
    // The first run emptied the circle. These five are at most about 192 from the centre, so the
    // second run has pieces to take wherever the refills came to rest.
    Row(102, 5, -120.0f, -150.0f);
    ASSERT_TRUE(Run(Kind::eDelete, R"({"pickupType":2,"positionX":0,"positionY":0,"pickupRangeSize":220})"));
    // Must hold before the next check, since all_of is true for an empty list.
    ASSERT_FALSE(marks.empty());
    EXPECT_TRUE(std::all_of(marks.begin(), marks.end(), [&](const Mark& m) {
        return m.frame == marks[0].frame;
    })) << "unsorted, every piece marks in one frame";
}

TEST_F(EraseSkillsTest, TwelveErasedLeaveTheirChainsBombNearestTheMiddleAndElevenRefills) {
    board_->clearItems();
    // Twelve pieces from -330 to 330 leave none at 0: those at -30 and 30 are equally near, and
    // the bomb goes to the one that comes first.
    const std::vector<Piece*> row = Row(101, 12, -330.0f, 0.0f);
    PuzzleOptions::Current().SetEnableBombCreateNum(11);
    ASSERT_TRUE(
        Run(Kind::eDelete, R"({"pickupType":2,"pickupRangeSize":400,"makeBomb":true,"makeBombType":0})"));
    EXPECT_EQ(Count(&Piece::IsBomb), 1);
    EXPECT_EQ(Count(&Piece::IsNormal), 11);
    const auto bomb = std::find_if(board_->Blocks().begin(), board_->Blocks().end(),
                                   [](const Piece* p) { return p->IsBomb(); });
    EXPECT_EQ((*bomb)->LocalPosition(), (Engine::Vec3{-30.0f, 0.0f, 0.0f})) << "the first of the two nearest";
}

TEST_F(EraseSkillsTest, AMostTypeEraseTakesTheTopRanksAndFillsTheBoardUp) {
    board_->clearItems();
    Row(101, 6, -300.0f, -300.0f);
    Row(102, 4, -300.0f, 0.0f);
    Row(103, 2, -300.0f, 300.0f);
    PuzzleOptions::Current().SetCreateBlockNum(12);
    // A num of 1 takes ranks 0 and 1, here with the leader ranked like the others: 6 + 4 = 10 go,
    // and ten refills bring the two left back to the create count of 12.
    ASSERT_TRUE(Run(Kind::eDeleteMostType, R"({"num":1})"));
    EXPECT_EQ(board_->GetDeleteList().size(), 10u);
    EXPECT_EQ(effects, std::vector<Effect>(10, Effect::eExplosion_Normal2));
    EXPECT_EQ(board_->Blocks().size(), 12u);

    board_->clearItems();
    Row(101, 2, -300.0f, -300.0f);
    Row(102, 4, -300.0f, 0.0f);
    // The list still holds the ten pieces of the first run and would spoil the count of the
    // second.
    board_->GetDeleteList().clear();
    // The two pieces left after the erase are already more than a create count of 0, so no refill
    // can blur the count of 101.
    PuzzleOptions::Current().SetCreateBlockNum(0);
    ASSERT_TRUE(Run(Kind::eDeleteMostType, R"({"num":0})"));
    EXPECT_EQ(board_->GetDeleteList().size(), 4u);
    EXPECT_EQ(Members(101), 2) << "only the most numerous member";
}

TEST_F(EraseSkillsTest, AMostTypeEraseWithNothingToPickLetsTheBoardMoveAgain) {
    board_->clearItems();
    Piece* bomb = Bomb(0.0f, 0.0f);
    // Bombs are not picked, so the run ends without an erase or a score, yet the bodies have to be
    // simulated again.
    ASSERT_TRUE(Run(Kind::eDeleteMostType, R"({"num":2,"pickupWait":0.5})"));
    EXPECT_TRUE(OnBoard(bomb));
    EXPECT_TRUE(bomb->Body()->Simulated());
    EXPECT_EQ(scored, 0);
}

TEST_F(EraseSkillsTest, ErasingTheLeaderKeepsItFromSpawningForItsEffectTime) {
    Timer::SetIsTimerUpdate(false);
    ISkillExecutor* run = Start(Kind::eEraseLeader, R"({"skillTarget":0,"skillTime":5})");
    Step(2);
    EXPECT_EQ(Members(101), 0);
    EXPECT_EQ(board_->Blocks().size(), 30u) << "refilled by the other members";
    EXPECT_EQ(AppData::InvalidMemberId(), std::vector<int32_t>{101});
    EXPECT_TRUE(Timer::IsTimerUpdate()) << "the play clock runs during the effect";
    // With the clock held, 120 frames pass without using up effect time. The open frames so far
    // are 2 + 240 = 242 of the 300 in five seconds; with the closed ones counted it would be 362
    // and the skill would be over.
    Timer::SetIsTimerUpdateSupport(false);
    Step(120);
    Timer::SetIsTimerUpdateSupport(true);
    Step(4 * 60);
    EXPECT_FALSE(finished) << "closed frames do not count";
    ASSERT_TRUE(Finish(run, 70));
    EXPECT_TRUE(AppData::InvalidMemberId().empty());
    EXPECT_TRUE(EffectSkillEssany::IsDiscardSkill());
}

TEST_F(EraseSkillsTest, TheAutoEraseModeEndsEarlyWhenTheLoopIsDiscarded) {
    // The loop has to be running before the start, so that EndLoop is what discards it.
    EffectSkillEssany::StartLoop();
    ISkillExecutor* run = Start(Kind::eEraseLeadeDistraction, R"({"skillTarget":1,"skillTime":30})");
    Step(2);
    EXPECT_EQ(AppData::AutoEraseMemberId(), std::vector<int32_t>{102});
    EXPECT_TRUE(AppData::AutoEraseLeader());
    EffectSkillEssany::EndLoop();
    // The skill time of 30 s is 1800 frames, so an end within two frames can only come from the
    // discarded loop.
    ASSERT_TRUE(Finish(run, 2));
    EXPECT_FALSE(AppData::AutoEraseLeader());
}

TEST_F(EraseSkillsTest, APauseInAWaitKeepsWhatItHadCounted) {
    ISkillExecutor* run = Start(Kind::eDelete, R"({"pickupType":2,"pickupRangeSize":220,"pickupWait":1.0})");
    Step(30);
    run->Pause();
    Step(600);
    EXPECT_TRUE(board_->GetDeleteList().empty());
    run->Execution();
    // 30 + 25 = 55 frames are still short of the one-second wait; the ten after them pass it.
    Step(25);
    EXPECT_TRUE(board_->GetDeleteList().empty()) << "half a second is still to wait";
    Step(10);
    EXPECT_EQ(board_->GetDeleteList().size(), 9u);
    EXPECT_TRUE(Finish(run));
}

}  // namespace EraseSkillTests
}  // namespace
