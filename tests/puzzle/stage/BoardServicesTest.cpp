#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "puzzle/stage/PlacedBoardFixture.h"

namespace {
namespace BoardServicesTests {

using namespace Brevant::Scenes::Puzzle;
using Effect = EffectManager::E_Effect;

class BoardServicesTest : public StageTests::PlacedBoardFixture {};

TEST_F(BoardServicesTest, AppointingAPieceTwiceCountsItOnceUntilTheNextFrame) {
    Board& board = NewBoard();
    Piece* piece = Row(102, 1, 0.0f, 0.0f)[0];
    board.DeleteAppointRegister(*piece);
    board.DeleteAppointRegister(*piece);
    EXPECT_EQ(board.GetDeleteList(), std::vector<Piece*>{piece});
    EXPECT_EQ(board.GetErasedCountArray(), (std::vector<int32_t>{0, 1, 0}));
    board.Update_(0.01f);
    EXPECT_TRUE(board.GetDeleteList().empty()) << "appointments live for one frame";
}

TEST_F(BoardServicesTest, ASkillsErasedPieceShowsItsEffectLightAndCoins) {
    Board& board = NewBoard();
    std::vector<std::tuple<Effect, bool>> erased;
    std::vector<std::tuple<bool, int32_t>> lights;
    int coins = 0;
    board.DeleteEfxFunc = [&](Effect effect, Engine::Vec3, bool isSkill) {
        erased.emplace_back(effect, isSkill);
    };
    board.LightSphereEfxFunc = [&](bool leaders, Engine::Vec3, int32_t count) {
        lights.emplace_back(leaders, count);
    };
    board.CoinEfxFunc = [&](Engine::Vec3) { ++coins; };
    board.DeleteParamRegister({{1.0f, 2.0f, 0.0f}, true, 101, 20});
    board.DeleteParamRegister({{1.0f, 2.0f, 0.0f}, false, 102, 2});
    EXPECT_EQ(erased, (std::vector<std::tuple<Effect, bool>>{{Effect::eExplosion_Normal5, true},
                                                             {Effect::eExplosion_Normal, true}}));
    EXPECT_EQ(lights, (std::vector<std::tuple<bool, int32_t>>{{true, 0}, {false, 0}}));
    EXPECT_EQ(coins, 1);
}

TEST_F(BoardServicesTest, GroupingWithNoIdsRunsTheWholeMergeAndWithIdsSplitsMixedGroups) {
    Board& board = NewBoard();
    Piece* a = Hold(board.CreateBlock(101, {0.0f, 0.0f}));
    Piece* b = Hold(board.CreateBlock(101, {Spacing, 0.0f}));
    ASSERT_NE(a->Group(), b->Group());
    board.GroupGroup({});
    ASSERT_EQ(a->Group(), b->Group()) << "an empty list merges every group in reach";
    b->SetMemberID(102);
    board.GroupGroup({a->Group()->GroupId()});
    EXPECT_NE(a->Group(), b->Group()) << "the minority member leaves the group";
}

TEST_F(BoardServicesTest, PhysicsSwitchesForEveryPiece) {
    Board& board = NewBoard();
    const std::vector<Piece*> row = Row(101, 3, 0.0f, 0.0f);
    board.SetEnablePhysics(false);
    for (const Piece* piece : row) {
        EXPECT_FALSE(piece->Body()->Simulated());
    }
    board.SetEnablePhysics(true);
    EXPECT_TRUE(row[1]->Body()->Simulated());
}

TEST_F(BoardServicesTest, MemberLookups) {
    Board& board = NewBoard();
    EXPECT_EQ(board.FindMember(102), 102);
    EXPECT_EQ(board.FindMember(999), std::nullopt);
    const std::vector<int32_t> invalid{5};
    EXPECT_TRUE(Board::isCheckInvalidId(5, &invalid));
    EXPECT_FALSE(Board::isCheckInvalidId(5, nullptr)) << "no list holds no id";
}

}  // namespace BoardServicesTests
}  // namespace
