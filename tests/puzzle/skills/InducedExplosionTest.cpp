#include <gtest/gtest.h>

#include <vector>

#include "puzzle/stage/PlacedBoardFixture.h"
#include "puzzle/stage/modifiers/AppData.h"

namespace {
namespace InducedExplosionTests {

using namespace Brevant::Scenes::Puzzle;
using BombType = BlockItem::E_BombType;

// A group of three of the leader at (-300, 0), (-240, 0), (-180, 0) whose middle piece carries the
// induced-explosion attribute (radius 100, so it takes the pieces whose collider of 52.5 the circle
// overlaps), with a piece of another member in its range, one outside it but within range of the
// group's first piece, a bomb in its range and a piece far away.
class InducedExplosionTest : public StageTests::PlacedBoardFixture {
protected:
    void SetUp() override {
        PlacedBoardFixture::SetUp();
        Board& board = NewBoard();
        group = Row(101, 3, -300.0f, 0.0f);
        group[1]->SetHasCausingExpAttr(true);
        group[1]->SetCausingRangeRadius(100.0f);
        inRange = Row(102, 1, -240.0f, 80.0f)[0];
        nearFirst = Row(103, 1, -360.0f, 120.0f)[0];
        bomb = Bomb(-240.0f, -70.0f);
        far = Row(102, 1, 300.0f, 300.0f)[0];
        board.AtCausingScoreCalcFunc = [this] { ++scored; };
        board.exBombEfxFunc = [this](BombType kind) { takenBombs.push_back(kind); };
    }

    std::vector<Piece*> group;
    Piece* inRange = nullptr;
    Piece* nearFirst = nullptr;
    Piece* bomb = nullptr;
    Piece* far = nullptr;
    int scored = 0;
    std::vector<BombType> takenBombs;
};

TEST_F(InducedExplosionTest, TheAttributedPieceTakesItsRangeTheOthersOnlyThemselves) {
    const size_t before = board_->Blocks().size();
    board_->Bombs().causingExplosion(*group[0]);
    for (const Piece* piece : {group[0], group[1], group[2], inRange}) {
        EXPECT_FALSE(OnBoard(piece));
    }
    EXPECT_TRUE(OnBoard(nearFirst)) << "only the attributed piece erases around itself";
    EXPECT_TRUE(OnBoard(bomb)) << "a bomb needs the bomb mark to be taken";
    EXPECT_TRUE(OnBoard(far));
    EXPECT_EQ(board_->GetDeleteList().size(), 4u) << "each piece erased once";
    EXPECT_EQ(scored, 1);
    EXPECT_EQ(board_->Blocks().size(), before) << "as many refills as erased pieces";
}

TEST_F(InducedExplosionTest, AMarkedPieceTakesTheBombsInRangeWithoutSettingThemOff) {
    group[1]->SetIsBombCausing(true);
    board_->Bombs().causingExplosion(*group[2]);
    EXPECT_FALSE(OnBoard(bomb));
    EXPECT_EQ(takenBombs, std::vector<BombType>{BombType::eNormal});
    EXPECT_EQ(board_->GetEraseBombCount(BombType::eNormal), 1);
    EXPECT_TRUE(OnBoard(far)) << "a bomb taken in does not explode";
}

TEST_F(InducedExplosionTest, WhileTheSkillRunsEveryPieceOfTheGroupErasesAroundItself) {
    AppData::SetIsCausingExplosion(true);
    AppData::SetCausingRangeRadius(100.0f);
    board_->Bombs().causingExplosion(*group[0]);
    EXPECT_FALSE(OnBoard(nearFirst));
    EXPECT_FALSE(OnBoard(inRange));
    EXPECT_TRUE(OnBoard(bomb)) << "the skill's bomb flag is off";
    EXPECT_TRUE(OnBoard(far));
    EXPECT_EQ(board_->GetDeleteList().size(), 5u);
}

}  // namespace InducedExplosionTests
}  // namespace
