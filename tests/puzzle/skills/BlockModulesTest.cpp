/*
 * Runs DeleteBlockModule and EditBlockModule on a board laid out by the fixture: erasing pieces,
 * refilling with bombs, converting pieces and relinking groups. The board's two effect callbacks
 * are replaced by recorders, so an erase can be read as a coin count, a list of effects and a list
 * of skill flags. A module is constructed anew for each call, so what lasts between calls lives in
 * the pieces, the board and the shared settings of SkillConductor and PuzzleOptions. Tests with
 * several steps clear the recorders in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "puzzle/skills/DeleteBlockModule.h"
#include "puzzle/skills/EditBlockModule.h"
#include "puzzle/stage/PlacedBoardFixture.h"
#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/counters/SkillConductor.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace {
namespace BlockModuleTests {

using namespace Brevant::Scenes::Puzzle;
using Effect = EffectManager::E_Effect;
using BombType = BlockItem::E_BombType;
using StageTests::Sound;

class BlockModulesTest : public StageTests::PlacedBoardFixture {
protected:
    void SetUp() override {
        PlacedBoardFixture::SetUp();
        Board& board = NewBoard();
        board.CoinEfxFunc = [this](Engine::Vec3) { ++coins; };
        board.DeleteEfxFunc = [this](Effect effect, Engine::Vec3, bool isSkill) {
            effects.push_back(effect);
            skillFlags.push_back(isSkill);
        };
    }

    // The first list is taken by value, so the caller's row stays unchanged; its pieces come first
    // in the result.
    std::vector<Piece*> Joined(std::vector<Piece*> a, const std::vector<Piece*>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    // The kind is compared only for pieces that are bombs, so a plain piece is not counted
    // whatever its BombType returns.
    int CountBombs(BombType kind) const {
        return static_cast<int>(
            std::count_if(board_->Blocks().begin(), board_->Blocks().end(),
                          [kind](const Piece* p) { return p->IsBomb() && p->BombType() == kind; }));
    }

    int coins = 0;
    std::vector<Effect> effects;
    std::vector<bool> skillFlags;
};

TEST_F(BlockModulesTest, CoinsFlyFromSevenErasedPiecesOrPerFormerGroupWhenDivided) {
    struct Case {
        int first;
        int second;
        bool divide;
        int coins;
    };
    // Seven pieces are needed for coins. Undivided, the total counts, so 4+3 gives 7. Divided,
    // each former group counts alone: 7+3 gives 7 coins from the first group only, and 4+3 gives
    // none.
    for (const Case c : {Case{7, 0, false, 7}, Case{6, 0, false, 0}, Case{4, 3, false, 7},
                         Case{7, 3, true, 7}, Case{4, 3, true, 0}}) {
        coins = 0;
        SkillConductor::SetChainDivide(c.divide);
        std::vector<Piece*> items = Row(101, c.first, -300.0f, -300.0f);
        if (c.second > 0) {
            // The second row has another member and another height, so it forms a group of its
            // own.
            items = Joined(items, Row(102, c.second, -300.0f, 300.0f));
        }
        DeleteBlockModule(board_).DeleteBlocks(items, false);
        EXPECT_EQ(coins, c.coins) << c.first << "+" << c.second << (c.divide ? " divided" : "");
        // The setting is static and would otherwise carry over into later tests. The check above
        // is an EXPECT, so this line is reached even when it fails.
        SkillConductor::SetChainDivide(false);
        Settle();
    }
}

TEST_F(BlockModulesTest, AnEraseTakesThePiecesOffTheBoardAppointsThemAndGivesTheSpotNearestTheMiddle) {
    Piece* low = Hold(board_->CreateBlock(101, {0.0f, 290.0f}));
    Piece* high = Hold(board_->CreateBlock(102, {0.0f, 310.0f}));
    Piece* far = Hold(board_->CreateBlock(103, {300.0f, -300.0f}));
    // low and high both lie 10 away from height 300, so they tie, and low wins because it comes
    // earlier in the list. far is passed first to show that list order decides only between
    // equals.
    const Engine::Vec3 spot = DeleteBlockModule(board_).DeleteBlocks({far, low, high}, false);
    EXPECT_EQ(spot, (Engine::Vec3{0.0f, 290.0f, 0.0f})) << "the first of equally near pieces";
    EXPECT_FALSE(OnBoard(low));
    EXPECT_FALSE(OnBoard(far));
    EXPECT_EQ(board_->GetDeleteList().size(), 3u);
    // Each of the three pieces is reported as erased by a skill although the second argument is
    // false; that argument selects the random variant instead.
    EXPECT_EQ(std::count(skillFlags.begin(), skillFlags.end(), true), 3);
    EXPECT_EQ(DeleteBlockModule(board_).DeleteBlocks({}, false), Engine::Vec3{}) << "nothing to erase";
}

TEST_F(BlockModulesTest, EachErasedPieceCountsTheWholeEraseUnlessRandom) {
    const std::vector<Piece*> dozen = Row(101, 12, -330.0f, 0.0f);
    DeleteBlockModule(board_).DeleteBlocks(dozen, false);
    // Each piece gets the effect for the whole erase of 12. If the pieces were counted up one by
    // one, the first ones would get a lower level.
    EXPECT_EQ(std::count(effects.begin(), effects.end(), Effect::eExplosion_Normal3), 12)
        << "twelve pieces reach the level of eleven";
    effects.clear();
    DeleteBlockModule(board_).DeleteBlocks(Row(102, 12, -330.0f, 300.0f), true);
    EXPECT_EQ(std::count(effects.begin(), effects.end(), Effect::eExplosion_Normal), 12);
}

TEST_F(BlockModulesTest, AMacaronThatSurvivesItsHitStaysOnTheBoard) {
    Piece* macaron = Hold(board_->CreateMacaron({0.0f, 0.0f}));
    // With true as second argument the macaron takes two hits: the first lowers its durability
    // from 2 to 1, the second erases it.
    macaron->SetMacaron(nullptr, true);
    ASSERT_EQ(macaron->Durability(), 2);
    DeleteBlockModule(board_).DeleteBlocks({macaron}, false);
    EXPECT_EQ(effects, std::vector<Effect>{Effect::macaronHit});
    EXPECT_TRUE(OnBoard(macaron));
    EXPECT_EQ(macaron->Durability(), 1);
    // A piece that survives must not be appointed for deletion either, or it would be on the board
    // and in the delete list at once.
    EXPECT_TRUE(board_->GetDeleteList().empty());
    effects.clear();
    DeleteBlockModule(board_).DeleteBlocks({macaron}, false);
    // Only the first effect is compared, so further effects after the explosion would not fail the
    // test.
    EXPECT_EQ(effects.front(), Effect::macaronExplosion);
    EXPECT_FALSE(OnBoard(macaron));
}

TEST_F(BlockModulesTest, TheRefillMakesTheEraseBombTheForcedBombsAndTheRest) {
    // From 11 erased pieces on, the erase earns a bomb of its own, so the rows with 12 get a coin
    // bomb and the row with 10 does not.
    PuzzleOptions::Current().SetEnableBombCreateNum(11);
    struct Case {
        int32_t deleted;
        BombType forced;
        int coinBombs;
        int timeBombs;
        int refills;
    };
    const std::vector<Engine::Vec3> spots{{0, 300, 0}, {-100, 300, 0}, {100, 300, 0}};
    // The bombs and refills of a row add up to the number deleted: 1+2+9 is 12, 0+2+8 is 10 and
    // 1+0+11 is 12. eMax as forced kind means no forced bombs.
    for (const Case c : {Case{12, BombType::eTime, 1, 2, 9}, Case{10, BombType::eTime, 0, 2, 8},
                         Case{12, BombType::eMax, 1, 0, 11}}) {
        // Empties the board so that the counts below include only what this refill made.
        board_->clearItems();
        EditBlockModule(board_).AddToBlock(c.deleted, spots[0], true, BombType::eCoin, c.forced, spots);
        EXPECT_EQ(CountBombs(BombType::eCoin), c.coinBombs) << c.deleted;
        EXPECT_EQ(CountBombs(BombType::eTime), c.timeBombs) << c.deleted;
        EXPECT_EQ(Count(&Piece::IsNormal), c.refills) << c.deleted;
    }
}

TEST_F(BlockModulesTest, AConversionChangesThePiecesOnTheBoardAndRelinksTheirGroups) {
    const std::vector<Piece*> row = Row(102, 5, -300.0f, 0.0f);
    Piece* gone = Hold(board_->CreateBlock(102, {300.0f, 300.0f}));
    // Erased beforehand, so the list given to the conversion contains a piece that is no longer on
    // the board.
    DeleteBlockModule(board_).DeleteBlocks({gone}, false);
    const auto sprite = std::make_shared<Engine::Sprite>(nullptr, Engine::Rect{0, 0, 8, 8});
    // Drops the sounds recorded so far; the comparison below expects exactly one sound for the
    // whole conversion, not one per piece.
    presets.clear();
    EditBlockModule(board_).ChangeBlockType({row[0], row[1], gone}, 101, true, true, true, false, 500, sprite,
                                            nullptr);
    EXPECT_EQ(presets, std::vector<Sound::MainPuzzle>{Sound::MainPuzzle::SeComaChange});
    for (Piece* piece : {row[0], row[1]}) {
        EXPECT_EQ(piece->MemberID(), 101);
        EXPECT_TRUE(piece->HasHighScoreAttr());
        EXPECT_TRUE(piece->HasCausingExpAttr());
        EXPECT_TRUE(piece->IsBombCausing());
        EXPECT_EQ(piece->AddSkillValue(), 500);
        EXPECT_FALSE(piece->Face().IsSpecial()) << "the extra picture marks compatible pieces only";
    }
    EXPECT_EQ(row[2]->MemberID(), 102);
    EXPECT_NE(row[0]->Group(), row[2]->Group()) << "the converted pieces left their old group";

    // Only the fourth switch is on here, the one that makes a piece compatible. The same picture
    // was passed above without effect and now shows.
    EditBlockModule(board_).ChangeBlockType({row[3]}, 103, false, false, false, true, 0, sprite, nullptr);
    EXPECT_TRUE(row[3]->IsCompatible());
    EXPECT_TRUE(row[3]->Face().IsSpecial());
}

TEST_F(BlockModulesTest, PiecesTurnIntoBombsButBombsAndTooShortListsStop) {
    const std::vector<Piece*> row = Row(101, 3, -300.0f, 0.0f);
    Piece* bomb = Bomb(300.0f, 0.0f);
    EditBlockModule(board_).ChangeBlockToBomb(*bomb, BombType::eScore, false);
    EXPECT_EQ(CountBombs(BombType::eScore), 0) << "a bomb stays what it is";
    EditBlockModule(board_).ChangeBlockToBomb(*row[0], BombType::eScore, true);
    EXPECT_EQ(CountBombs(BombType::eScore), 1);
    // The piece is replaced, not altered: a new bomb stands on the board and the old piece has
    // left it.
    EXPECT_FALSE(OnBoard(row[0]));

    // Five bombs are asked for, but the list holds three pieces and one of them is already a bomb,
    // so two are made.
    EditBlockModule(board_).ChangeBlockToBomb({row[1], bomb, row[2]}, 5, BombType::eTime, false);
    EXPECT_EQ(CountBombs(BombType::eTime), 2) << "only the two pieces that are no bombs could turn";
    EXPECT_FALSE(OnBoard(row[1]));
    EXPECT_FALSE(OnBoard(row[2]));
    EXPECT_TRUE(OnBoard(bomb));
}

TEST_F(BlockModulesTest, ForcedChainsStandAloneAndLinkWithAnyMemberUpToAPieceGoneFromTheBoard) {
    const std::vector<Piece*> row = Row(101, 4, -300.0f, 0.0f);
    row[0]->SetHasCausingExpAttr(true);
    row[1]->SetHasHighScoreAttr(true);
    // Takes the third piece off the board before the pass, so that the list has a gap between
    // pieces that are still there.
    DeleteBlockModule(board_).DeleteBlocks({row[2]}, false);
    // The first two pieces each get a group of their own and may link with any member. The pass
    // ends at the third, so the fourth stays as it was although it is on the board.
    EditBlockModule(board_).ForceChainGroups({row[0], row[1], row[2], row[3]});
    EXPECT_TRUE(row[0]->AllowDiffTypeConnect());
    EXPECT_FALSE(row[0]->HasCausingExpAttr());
    EXPECT_TRUE(row[1]->HasHighScoreAttr()) << "the high-score attribute stays";
    EXPECT_NE(row[0]->Group(), row[1]->Group());
    EXPECT_EQ(row[0]->Group()->Blocks.size(), 1u);
    EXPECT_FALSE(row[3]->AllowDiffTypeConnect()) << "the pass ends at the piece that is gone";
}

}  // namespace BlockModuleTests
}  // namespace
