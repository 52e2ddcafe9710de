/*
 * Runs the skill that erases pieces around random points and the one that freezes the board, and
 * checks the pieces, the score count and the shared flags they leave behind. Skills are either run
 * to their end in one call, or started, stepped into the middle, inspected and then finished. The
 * freeze tests put three tapped groups on the board and mark the taps only once the freeze holds,
 * because the thaw is what erases them. Refills keep the board's piece count constant, so that
 * count shows whether each erased piece was replaced once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/PhysicsBody.h"
#include "puzzle/skills/SkillExecutorTestFixture.h"
#include "puzzle/stage/counters/ComboConductor.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/GameTimer.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/EffectSkillEssany.h"

namespace {
namespace AreaSkillTests {

using namespace Brevant::Scenes::Puzzle;

class AreaSkillsTest : public SkillTests::SkillExecutorTestFixture {};

TEST_F(AreaSkillsTest, RandomPointsEraseEachPieceOnceAndLeaveBombsUnlessAsked) {
    Row(101, 10, -300.0f, -300.0f);
    Row(102, 10, -300.0f, 0.0f);
    const std::vector<Piece*> bombs{Bomb(-200.0f, 150.0f), Bomb(200.0f, -150.0f)};
    ASSERT_TRUE(Run(Kind::eRandomPointRange, R"({"num":30,"pickupRangeSize":200,"makeBomb":false})"));
    EXPECT_FALSE(board_->GetDeleteList().empty());
    // Two rows of 10 and 2 bombs make 22; a piece erased twice by overlapping circles would be
    // refilled twice and raise the count.
    EXPECT_EQ(board_->Blocks().size(), 22u)
        << "one refill for each erased piece, however many circles held it";
    EXPECT_EQ(scored, 1);
    for (const Piece* bomb : bombs) {
        EXPECT_TRUE(OnBoard(bomb));
    }

    ASSERT_TRUE(Run(Kind::eRandomPointRange,
                    R"({"num":40,"pickupRangeSize":300,"makeBomb":false,"causingBomb":true})"));
    // The points are random, so the loss of either bomb is enough.
    EXPECT_TRUE(
        std::any_of(bombs.begin(), bombs.end(), [this](const Piece* bomb) { return !OnBoard(bomb); }));
}

TEST_F(AreaSkillsTest, NoPointsOrNothingNearThemEndWithoutAScore) {
    ASSERT_TRUE(Run(Kind::eRandomPointRange, R"({"num":0,"pickupRangeSize":200})"));
    ASSERT_TRUE(Run(Kind::eRandomPointRange, R"({"num":5,"pickupRangeSize":200})")) << "an empty board";
    EXPECT_EQ(scored, 0);
    EXPECT_TRUE(board_->Blocks().empty());
}

// Three groups of 6, 5 and 4 whose pieces taps marked during the freeze.
class BoardFreezeTest : public SkillTests::SkillExecutorTestFixture {
protected:
    void SetUp() override {
        SkillExecutorTestFixture::SetUp();
        // With a threshold of 11, groups of 6, 5 and 4 are each too small to leave a bomb, while
        // all 15 together reach it.
        PuzzleOptions::Current().SetEnableBombCreateNum(11);
        for (const auto& row :
             {Row(101, 6, -300.0f, -300.0f), Row(102, 5, -300.0f, 0.0f), Row(103, 4, -300.0f, 300.0f)}) {
            tapped.insert(tapped.end(), row.begin(), row.end());
        }
        board_->Update_(0.01f);
    }

    ISkillExecutor* Freeze(const char* json) {
        EffectSkillEssany::StartLoop();
        ISkillExecutor* run = Start(Kind::ePhysicsStop, json);
        // Two steps bring the run into its freeze before the taps are marked.
        Step(2);
        for (Piece* piece : tapped) {
            piece->SetAfterDelete(true);
        }
        return run;
    }

    // Raw pointers to pieces of the current board, so the list has to be rebuilt whenever
    // clearItems() empties that board.
    std::vector<Piece*> tapped;
};

TEST_F(BoardFreezeTest, TheFreezeHoldsTheBoardAndItsTimers) {
    Piece* loose = board_->CreateBlock(101, {300.0f, 600.0f});
    ISkillExecutor* run = Freeze(R"({"skillTime":1,"effectWait":0.5})");
    EXPECT_TRUE(GameTimer::PauseUpdateTimer()) << "also during the first wait";
    EXPECT_TRUE(AppData::AfterDelete());
    EXPECT_FALSE(AppData::EnableAddBlock());
    EXPECT_EQ(loose->Body()->Type(), Engine::BodyType::Static);
    Step(40);
    EXPECT_FLOAT_EQ(AppData::ExpConnectDistance(), PuzzleOptions::Current().ExpandConnectDistance());
    ASSERT_TRUE(Finish(run, 100));
    EXPECT_FALSE(GameTimer::PauseUpdateTimer());
    EXPECT_FALSE(AppData::AfterDelete());
    EXPECT_TRUE(AppData::EnableAddBlock());
    EXPECT_FLOAT_EQ(AppData::ExpConnectDistance(), 1.0f);
    EXPECT_EQ(loose->Body()->Type(), Engine::BodyType::Dynamic);
}

TEST_F(BoardFreezeTest, TheThawRefillsPerFormerGroupWhenDividedElseAllAtOnce) {
    struct Case {
        const char* json;
        int bombs;
    };
    for (const Case c : {Case{R"({"skillTime":1,"chainDivide":true})", 0}, Case{R"({"skillTime":1})", 1}}) {
        ISkillExecutor* run = Freeze(c.json);
        // Opened first, so that a closed gate at the moment of the score comes from the thaw and
        // its reopening can be checked.
        ComboConductor::SetIsEnableAddCounter(true);
        // The score count carries over from the first case to the second, so only the difference
        // is compared.
        const int before = scored;
        ASSERT_TRUE(Finish(run, 100)) << c.json;
        EXPECT_EQ(scored, before + 1) << c.json;
        EXPECT_EQ(comboOpenAtScore.back(), false) << "the mass erase adds no combo";
        EXPECT_TRUE(ComboConductor::IsEnableAddCounter()) << "the combo gate is put back";
        EXPECT_EQ(Count(&Piece::IsBomb), c.bombs)
            << c.json << ": fifteen at once leave a bomb, 6, 5 and 4 none";
        // The bomb is itself one of the 15, so both cases end with the same count.
        EXPECT_EQ(board_->Blocks().size(), 15u) << c.json;
        if (c.bombs == 1) {
            const auto bomb = std::find_if(board_->Blocks().begin(), board_->Blocks().end(),
                                           [](const Piece* p) { return p->IsBomb(); });
            EXPECT_EQ((*bomb)->LocalPosition(), Engine::Vec3{}) << "the undivided bomb spot";
        }
        // The second case needs the same three groups again, without the refills and marks of the
        // first.
        board_->clearItems();
        tapped.clear();
        for (const auto& row :
             {Row(101, 6, -300.0f, -300.0f), Row(102, 5, -300.0f, 0.0f), Row(103, 4, -300.0f, 300.0f)}) {
            tapped.insert(tapped.end(), row.begin(), row.end());
        }
        board_->Update_(0.01f);
    }
}

TEST_F(BoardFreezeTest, AFreezeWithoutTapsThawsWithoutAScore) {
    EffectSkillEssany::StartLoop();
    ASSERT_TRUE(Run(Kind::ePhysicsStop, R"({"skillTime":0.5})"));
    EXPECT_EQ(scored, 0);
    EXPECT_EQ(board_->Blocks().size(), 15u);
}

}  // namespace AreaSkillTests
}  // namespace
