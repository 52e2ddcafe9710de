/*
 * Runs the support skills that change the board, namely the random erase, the conversion into the
 * leader's pieces and the bomb kinds, and checks both the pieces and the hold on the play around
 * them. Each test places pieces, registers sample skills, reports a boot timing to the manager and
 * steps frames until a counter or a piece state shows the next stage. A change closes the support
 * update, reserves its picks, alters them, and then calls back through the cut-in hook, which
 * reopens the play. The counters belong to the fixture and Wire clears them, so loops over cases
 * restart the session and wire again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "puzzle/skills/support/SupportSkillFixture.h"
#include "puzzle/stage/modifiers/AppData.h"

namespace {
namespace SupportSkillBoardTests {

using namespace Brevant::Scenes::Puzzle;
using Status = SupportSkillItem::SkillStatus;
using BombKind = BlockItem::E_BombType;

// Ten pieces of each member in three rows: the leader 101 at y -300, 102 at y 0, 103 at y 300.
class SupportSkillBoardTest : public SkillTests::SupportSkillFixture {
protected:
    // Twenty of the thirty pieces lie outside the leader, well above the five that the sample
    // erase can pick, so a pick never runs short.
    void Rows() {
        Row(101, 10, -300.0f, -300.0f);
        Row(102, 10, -300.0f, 0.0f);
        Row(103, 10, -300.0f, 300.0f);
    }

    // Counts the board's current list only: erased pieces have left it for the delete list by the
    // time of the scoring, and refilled ones are in it.
    int Members(int32_t member) const {
        return static_cast<int>(std::count_if(board_->Blocks().begin(), board_->Blocks().end(),
                                              [member](const Piece* p) { return p->MemberID() == member; }));
    }
    // Pieces a routine has picked but not yet changed. Tests wait for this to rise above zero to
    // stop a routine between its pick and its effect.
    int Reserved() const {
        return static_cast<int>(
            std::count_if(board_->Blocks().begin(), board_->Blocks().end(),
                          [](const Piece* p) { return p->BlockState() == Piece::State::Reserved; }));
    }
    // The first piece stands for the whole board, so the board must hold at least one.
    bool Moving() const { return board_->Blocks().front()->Body()->Simulated(); }

    // Frames of play until the condition holds; whether it did within `limit`.
    template <class Condition>
    bool PlayUntil(Condition condition, int limit = 600) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // default limit of 600 is ten seconds at 60 frames a second.
        for (int i = 0; i < limit && !condition(); ++i) {
            Play();
        }
        // Evaluated once more after the loop so that the last allowed frame still counts; a
        // condition must therefore bear being called again.
        return condition();
    }
};

TEST_F(SupportSkillBoardTest, ARandomEraseHoldsThePlayPicksErasesScoresAndRefillsOutsideTheLeader) {
    Rows();
    Item& item = Register(Manager::PosSupport1, Type::RandomErase, Timing::eAtCenterSkillBoot);
    // The erase listens to the Later group of this timing. The checks that follow run before any
    // frame, so the hold must already be in place when the report returns.
    manager().UpdateBootConditions(Timing::eAtCenterSkillBoot, Group::Later, 0);
    EXPECT_FALSE(Timer::IsTimerUpdateSupport()) << "the play's frame update stops";
    EXPECT_FALSE(Touch::Instance().GetTouchState(Touch::TouchState::SupportSkill));
    EXPECT_TRUE(manager().IsPassiveSkillExecution());

    ASSERT_TRUE(PlayUntil([&] { return Reserved() > 0; }));
    // Kept because the number is random and the reserved state is gone once the pieces are erased;
    // the later sizes are measured against it.
    const int picked = Reserved();
    EXPECT_GE(picked, 3);
    EXPECT_LE(picked, 5) << "the sample's counts 3 to 5";
    EXPECT_TRUE(dark);
    EXPECT_FALSE(Moving());
    EXPECT_EQ(Members(101), 10);

    // At the scoring the pieces have changed lists but no refill has come: with 4 picked, 4 are in
    // the delete list and 26 on the board.
    ASSERT_TRUE(PlayUntil([&] { return scored > 0; }));
    EXPECT_EQ(board_->GetDeleteList().size(), static_cast<size_t>(picked));
    EXPECT_EQ(board_->Blocks().size(), static_cast<size_t>(30 - picked));
    EXPECT_EQ(Members(101), 10) << "the leader's pieces are never taken";
    EXPECT_TRUE(dark);

    // The callback that raises this counter also reopens the support update and the touch input,
    // so both can be checked as soon as the wait ends.
    ASSERT_TRUE(PlayUntil([&] { return lightened > 0; }));
    EXPECT_EQ(board_->Blocks().size(), 30u) << "every erased piece refilled";
    EXPECT_TRUE(Moving());
    EXPECT_TRUE(Timer::IsTimerUpdateSupport());
    EXPECT_TRUE(Touch::Instance().GetTouchState(Touch::TouchState::SupportSkill));
    EXPECT_EQ(manager().highlightedBootingSkillCount, 0);
    EXPECT_EQ(item.NowStatus, Status::Activate) << "a quarter second of play still to run";
    // 0.3 seconds is 18 frames, just past the 15 of the quarter second.
    Seconds(0.3f);
    EXPECT_EQ(item.NowStatus, Status::Complete);
    EXPECT_EQ(icons.back().state, Anim::Disactive);
    EXPECT_TRUE(manager().ExecuteItems().empty());
    EXPECT_EQ(scored, 1);
}

TEST_F(SupportSkillBoardTest, ARandomEraseWithNothingFreeOutsideTheLeaderEndsNormally) {
    // Eight pieces, none of which can be picked: six of the leader, one bomb and one held piece.
    Row(101, 6, -300.0f, -300.0f);
    Bomb(0.0f, 0.0f);
    Hold(board_->CreateMacaron({100.0f, 0.0f}));
    Register(Manager::PosSupport1, Type::RandomErase, Timing::eAtCenterSkillBoot);
    manager().UpdateBootConditions(Timing::eAtCenterSkillBoot, 0);
    // An empty pick must still reach the hand-back, or the play would stay closed for good.
    ASSERT_TRUE(PlayUntil([&] { return lightened > 0; }));
    EXPECT_EQ(scored, 0);
    EXPECT_EQ(board_->Blocks().size(), 8u);
    EXPECT_EQ(Reserved(), 0);
    EXPECT_TRUE(Moving());
    Seconds(0.3f);
    EXPECT_TRUE(manager().ExecuteItems().empty());
}

TEST_F(SupportSkillBoardTest, TwoBoardChangesOfOneEventHoldThePlayUntilTheLaterEnds) {
    Row(101, 6, -300.0f, -300.0f);
    // The conversion finds no piece outside the leader; the bombs take the leader's. Whichever ends
    // first, the play waits for the other.
    Register(Manager::PosSupport1, Type::Metamorphose, Timing::eAtBombExplosion);
    Register(Manager::PosSupport2, Type::CreateBomb, Timing::eAtBombExplosion);
    manager().UpdateBootConditions(Timing::eAtBombExplosion, 0);
    // The count has to be seen at two first; otherwise a one on the way up would pass for a
    // routine that has ended.
    ASSERT_TRUE(PlayUntil([&] { return manager().highlightedBootingSkillCount == 2; }));
    ASSERT_TRUE(PlayUntil([&] { return manager().highlightedBootingSkillCount == 1; }));
    EXPECT_TRUE(dark);
    EXPECT_FALSE(Timer::IsTimerUpdateSupport());
    EXPECT_FALSE(Moving());
    EXPECT_EQ(lightened, 0);
    ASSERT_TRUE(PlayUntil([&] { return lightened > 0; }));
    EXPECT_EQ(lightened, 1) << "only the last routine hands the play back";
    // The board holds only the leader's pieces, so a bomb here shows that this kind, unlike the
    // erase and the conversion, may take them.
    EXPECT_GE(Count(&Piece::IsBomb), 1);
    EXPECT_LE(Count(&Piece::IsBomb), 2);
    EXPECT_TRUE(Timer::IsTimerUpdateSupport());
    EXPECT_TRUE(AppData::EnableHilightBlock());
}

TEST_F(SupportSkillBoardTest, AConversionTurnsPickedPiecesIntoTheLeadersWithTheMotionsAttribute) {
    struct Case {
        int32_t attribute;
        bool highScore;
        bool causing;
    };
    for (const Case c : {Case{1, true, false}, Case{2, false, true}, Case{0, false, false}}) {
        // A new session and board for each case, so that pieces converted in the case before are
        // not counted again.
        RestartSession();
        Wire();
        Rows();
        Register(Manager::PosLeader, Type::Metamorphose, [&](Motion& m) {
            m.trigger = static_cast<int32_t>(Timing::eAtFeverEnter);
            m.rate = 1000;
            // The cast is unchecked and holds only as long as the sample motion of this kind is a
            // ChangeType.
            static_cast<Motion::ChangeType&>(m).type = c.attribute;
        });
        manager().UpdateBootConditions(Timing::eAtFeverEnter, 0);
        ASSERT_TRUE(PlayUntil([&] { return lightened > 0; }));
        // Relies on the leader's row of exactly ten: 13 pieces afterwards mean 3 converted.
        const int converted = Members(101) - 10;
        EXPECT_GE(converted, 2) << c.attribute;
        EXPECT_LE(converted, 4) << c.attribute;
        // Counted over the whole board, so the leader's first ten must not gain the attribute
        // either.
        EXPECT_EQ(Count(&Piece::HasHighScoreAttr), c.highScore ? converted : 0) << c.attribute;
        EXPECT_EQ(Count(&Piece::HasCausingExpAttr), c.causing ? converted : 0) << c.attribute;
        EXPECT_EQ(scored, 0);
    }
}

TEST_F(SupportSkillBoardTest, BombKindsTurnFreePiecesButNoTreasureIntoTheirBombs) {
    struct Case {
        Type type;
        BombKind bomb;
    };
    for (const Case c :
         {Case{Type::CreateBomb, BombKind::eNormal}, Case{Type::CreateTimeBomb, BombKind::eTime},
          Case{Type::CreateCoinBomb, BombKind::eCoin}, Case{Type::CreateScoreBomb, BombKind::eScore}}) {
        RestartSession();
        Wire();
        std::vector<Piece*> row = Row(102, 4, -300.0f, 0.0f);
        // Starts at 1 to leave the first piece as the only free one of the four.
        for (size_t i = 1; i < row.size(); ++i) {
            row[i]->SetIsTreasureBoxKibbo(true);
        }
        Register(Manager::PosHelper, c.type, [](Motion& m) {
            m.trigger = static_cast<int32_t>(Timing::eTimesByBegin);
            m.rate = 1000;
            // Both values match the four pieces of the row, so a single bomb is owed to the
            // treasure marks and not to a small request.
            m.value1 = 4;
            m.value2 = 4;
        });
        manager().UpdateBootConditions(Timing::eTimesByBegin, 0);
        ASSERT_TRUE(PlayUntil([&] { return lightened > 0; }));
        const auto bombs =
            std::count_if(board_->Blocks().begin(), board_->Blocks().end(),
                          [&](const Piece* p) { return p->IsBomb() && p->BombType() == c.bomb; });
        EXPECT_EQ(bombs, 1) << static_cast<int>(c.type) << ": the treasure pieces stay";
        // Counts bombs of every kind, which rules out an extra one of another kind.
        EXPECT_EQ(Count(&Piece::IsBomb), 1);
    }
}

TEST_F(SupportSkillBoardTest, ABoardChangeEndsWithItsBoardAndTouchesNothingOfIt) {
    Rows();
    Register(Manager::PosSupport1, Type::RandomErase, Timing::eAtCenterSkillBoot);
    manager().UpdateBootConditions(Timing::eAtCenterSkillBoot, 0);
    ASSERT_TRUE(PlayUntil([&] { return Reserved() > 0; }));
    // The board goes while its pieces are reserved, with the erase still to come.
    Engine::Destroy(board_->GetSceneObject());
    // The manager's target still points to the board during these two frames, so the routine has
    // to notice the loss by itself.
    Play(2);
    // From here on Members, Reserved and Moving must not be called, as they read through this
    // pointer.
    board_ = nullptr;
    manager().target = nullptr;
    Seconds(3.0f);
    EXPECT_EQ(scored, 0);
    EXPECT_EQ(lightened, 0);
    // The routine stops short of its hand-back, so its place in the count is not given up.
    EXPECT_EQ(manager().highlightedBootingSkillCount, 1);
}

TEST_F(SupportSkillBoardTest, ARoutineWaitsWhilePausedAtEachOfItsSteps) {
    Rows();
    Register(Manager::PosSupport1, Type::CreateScoreBomb, Timing::eAtBombExplosion);
    manager().UpdateBootConditions(Timing::eAtBombExplosion, 0);
    ASSERT_TRUE(PlayUntil([&] { return Reserved() > 0; }));
    // Paused after the pick and before the bombs appear; the five seconds that follow must not
    // carry the routine past this point.
    AppData::SetIsPause(true);
    Seconds(5.0f);
    EXPECT_EQ(Count(&Piece::IsBomb), 0);
    AppData::SetIsPause(false);
    // Five frames instead of the usual 600: once the pause is lifted the routine goes on without a
    // fresh wait.
    ASSERT_TRUE(PlayUntil([&] { return lightened > 0; }, 5));
    EXPECT_EQ(Count(&Piece::IsBomb), 2) << "the sample's two score bombs";
}

TEST_F(SupportSkillBoardTest, APlayWithAFixedSeedBootsTheSameSkillsInTheSameFramesTwice) {
    // Each icon record carries its frame, so equal logs mean the same boots in the same frames.
    // The board part compares members and bomb flags in list order, not places.
    struct Log {
        std::vector<Icon> icons;
        std::vector<std::pair<int32_t, bool>> board;
        int scored;
        bool operator==(const Log&) const = default;
    };
    // The sample team and the lent member, and a script of the play's events.
    const auto play = [this] {
        // The runs can match only if the restart also brings the random draws back to the same
        // start.
        RestartSession();
        Wire();
        Rows();
        const std::vector<std::pair<int32_t, int32_t>> members{{Manager::PosLeader, 20001201},
                                                               {Manager::PosSupport1, 20001202},
                                                               {Manager::PosSupport2, 20001203},
                                                               {Manager::PosHelper, 20002101}};
        for (const auto& [pos, member] : members) {
            const auto [type, motion] = SkillTests::MemberSample(member);
            manager().RegisterSupportSkill(pos, member, type, *motion);
        }
        manager().UpdateBootConditions(Timing::eTimesByBegin, 0);
        for (int i = 0; i < 900; ++i) {
            // Three reports a second: the chain runs from 0 to 11 and round again, while the combo
            // climbs to 44. At frame 260 they are 1 and 13.
            if (i % 20 == 0) {
                manager().UpdateBootConditions(Timing::eTargetChain, i / 20 % 12);
                manager().UpdateBootConditions(Timing::eTargetCombo, i / 20);
            }
            if (i == 60) {
                manager().UpdateBootConditions(Timing::eAtFeverEnter, 0);
                manager().UpdateBootConditions(Timing::eBetweenFever, 0);
            }
            if (i == 200) {
                manager().UpdateBootConditions(Timing::eAtCenterSkillBoot, Group::Immediate, 0);
                manager().UpdateBootConditions(Timing::eAtCenterSkillBoot, Group::Later, 0);
            }
            Play();
        }
        Log log{icons, {}, scored};
        for (const Piece* piece : board_->Blocks()) {
            log.board.emplace_back(piece->MemberID(), piece->IsBomb());
        }
        return log;
    };
    const Log first = play();
    const Log second = play();
    EXPECT_EQ(first, second);
    // Two empty logs would also be equal, so these lower bounds make sure that the script booted
    // skills at all.
    EXPECT_GE(first.icons.size(), 4u);
    EXPECT_GE(first.scored, 1) << "the erase of the script ran";
}

}  // namespace SupportSkillBoardTests
}  // namespace
