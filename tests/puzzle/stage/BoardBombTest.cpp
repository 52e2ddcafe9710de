/*
 * Checks bombs and big macarons on a board whose pieces are placed by hand. A blast is started
 * either by a tap, which obeys the waiting time of a new bomb, or directly through ExplosionBomb,
 * which skips it. Settle lets the erases and refills finish, so counts taken before it show the
 * immediate effect and counts after it the final board. The other tests look at the pieces a blast
 * selects, the order of bombs and the comparisons used for sorting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "puzzle/stage/PlacedBoardFixture.h"
#include "puzzle/stage/macaron/MacaronManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace {
namespace BoardBombTests {

using namespace Brevant::Scenes::Puzzle;
using StageTests::Sound;
using Effect = EffectManager::E_Effect;

// Adds a way to force a particular random roll without replacing the generator.
class BoardBombTest : public StageTests::PlacedBoardFixture {
protected:
    // The first server second from `from` on whose first bomb-kind roll is `roll`.
    static int64_t SecondWhoseFirstRollIs(int32_t roll) {
        // The server second is the seed, so trying seconds upward finds one that gives the wanted
        // roll. The roll must lie in the generator's range, or the loop never ends. The search
        // uses up the generator's state, so the caller has to set the second and seed again.
        for (int64_t second = 1;; ++second) {
            SetServerSeconds(second);
            XORShiftRandom::SetSeed();
            if (XORShiftRandom::GetRandom(1, 101) == roll) {
                return second;
            }
        }
    }
};

TEST_F(BoardBombTest, ARollPastEveryChanceGivesANormalBomb) {
    Board& board = NewBoard();
    struct Case {
        int32_t roll;
        BlockMngBase::stBombRate row;
        Piece::E_BombType kind;
    };
    // The chances are laid end to end: 40, 30, 20 and 5 end at 40, 70, 90 and 95. Roll 41 is the
    // first of the second kind, 95 the last of the fourth, and 96 to 100 belong to none and fall
    // back to a normal bomb.
    for (const Case c : {Case{100, {40, 30, 20, 5}, Piece::E_BombType::eNormal},
                         Case{95, {40, 30, 20, 5}, Piece::E_BombType::eScore},
                         Case{96, {40, 30, 20, 5}, Piece::E_BombType::eNormal},
                         Case{41, {40, 30, 20, 5}, Piece::E_BombType::eCoin}}) {
        // Works on a copy, so the shared table keeps its own chances for other boards.
        auto table = std::make_shared<PuzzleParameter>(*Table());
        table->BombParams = {c.row};
        board.puzzleParams = table;
        const int64_t second = SecondWhoseFirstRollIs(c.roll);
        SetServerSeconds(second);
        XORShiftRandom::SetSeed();
        EXPECT_EQ(board.GetCreateBombType(11), c.kind) << c.roll;
    }
}

TEST_F(BoardBombTest, ABlastTouchingOnePieceErasesItsWholeGroupAndLeavesABombNearest) {
    Board& board = NewBoard();
    const std::vector<Piece*> row = Row(101, 12, -300.0f, 0.0f);
    Piece* bomb = Bomb(row[11]->LocalPosition().x + 150.0f, 0.0f);
    // Read now, because the piece at this place will be gone when the new bomb is compared with
    // it.
    const Engine::Vec3 nearestAt = row[11]->LocalPosition();
    // 30 frames of 0.02 s are 0.6 s, longer than the half second in which a new bomb refuses taps.
    Frames(30, 0.02f);
    presets.clear();
    ASSERT_FALSE(board.Taps().TapBlock(*Bomb(-300.0f, 900.0f), nullptr)) << "a new bomb waits before it takes taps";
    ASSERT_TRUE(board.Taps().TapBlock(*bomb, nullptr));
    EXPECT_FALSE(OnBoard(bomb));
    EXPECT_EQ(presets.front(), Sound::MainPuzzle::SeBomb);
    EXPECT_EQ(board.GetDeleteList().size(), 12u) << "the whole group is appointed";
    EXPECT_EQ(board.GetEraseBombCount(Piece::E_BombType::eNormal), 1);
    ASSERT_EQ(Count(&Piece::IsBomb), 2) << "the new one and the one still waiting";
    const Piece* left = nullptr;
    // The loop keeps the last bomb in the list, which is the newest: the one waiting at y = 900
    // was added before the blast left its own.
    for (const Piece* piece : board.Blocks()) {
        left = piece->IsBomb() ? piece : left;
    }
    EXPECT_EQ(left->LocalPosition(), nearestAt);
    Settle();
    for (const Piece* piece : row) {
        EXPECT_FALSE(OnBoard(piece));
    }
    // Twelve pieces went, but one place is taken by the new bomb, which leaves 11 refills. The
    // spent bomb adds one more.
    EXPECT_EQ(Count(&Piece::IsNormal), 11 + 1) << "the spot owes no refill; one replaces the bomb";
}

TEST_F(BoardBombTest, AnEmptyBlastStillSoundsCountsShowsAndRefillsOne) {
    Board& board = NewBoard();
    Piece* bomb = Bomb(0.0f, 0.0f);
    std::vector<Effect> effects;
    board.DeleteEfxFunc = [&](Effect effect, Engine::Vec3 at, bool) {
        effects.push_back(effect);
        EXPECT_EQ(at, (Engine::Vec3{0.0f, 0.0f, 0.0f}));
    };
    presets.clear();
    board.Bombs().ExplosionBomb(*bomb, false, 0.0f);
    EXPECT_EQ(presets, std::vector<Sound::MainPuzzle>{Sound::MainPuzzle::SeBomb});
    // Asking with eMax also counts the normal bomb just used, so it serves as the total.
    EXPECT_EQ(board.GetEraseBombCount(Piece::E_BombType::eMax), 1);
    EXPECT_EQ(effects, std::vector<Effect>{Effect::eExplosion_Normal});
    EXPECT_EQ(Count(&Piece::IsNormal), 1);
}

TEST_F(BoardBombTest, ABigMacaronTakesAHitThenBreaksAndOwesTwoRefills) {
    Board& board = NewBoard();
    MacaronManager::Initialize(nullptr, 0, MacaronManager::EPuzzleMode::MacaronEvent, 100);
    MacaronManager::Instance()->UpdateCounter(20);
    Piece* macaron = Hold(board.CreateMacaron({0.0f, 0.0f}));
    ASSERT_EQ(macaron->Durability(), 2);
    std::vector<Effect> effects;
    board.DeleteEfxFunc = [&](Effect effect, Engine::Vec3, bool) { effects.push_back(effect); };
    board.Bombs().ExplosionBomb(*Bomb(100.0f, 0.0f), false, 0.0f);
    EXPECT_TRUE(OnBoard(macaron));
    EXPECT_EQ(macaron->Durability(), 1);
    // The surviving macaron owes nothing; this one piece replaces the bomb. The second blast adds
    // two more, which makes three.
    EXPECT_EQ(Count(&Piece::IsNormal), 1);
    board.Bombs().ExplosionBomb(*Bomb(100.0f, 0.0f), false, 0.0f);
    EXPECT_FALSE(OnBoard(macaron));
    EXPECT_EQ(Count(&Piece::IsNormal), 1 + 2);
    // Within each blast the macaron's effect comes before that of the bomb.
    EXPECT_EQ(effects, (std::vector<Effect>{Effect::macaronHit, Effect::eExplosion_Normal,
                                            Effect::macaronExplosion, Effect::eExplosion_Normal}));
}

TEST_F(BoardBombTest, DuringAFreezeATappedBombStaysSpentAndMakesNothing) {
    Board& board = NewBoard();
    const std::vector<Piece*> row = Row(101, 12, -300.0f, 0.0f);
    Piece* bomb = Bomb(row[11]->LocalPosition().x + 150.0f, 0.0f);
    Frames(30, 0.02f);
    // Switched on after the bomb's wait is over, so the tap itself is accepted and the freeze
    // alone decides what happens next.
    AppData::SetAfterDelete(true);
    ASSERT_TRUE(board.Taps().TapBlock(*bomb, nullptr));
    Settle();
    EXPECT_TRUE(OnBoard(bomb));
    EXPECT_TRUE(bomb->AfterDelete());
    EXPECT_FALSE(board.Taps().TapBlock(*bomb, nullptr)) << "spent";
    EXPECT_EQ(Count(&Piece::IsBomb), 1) << "no new bomb";
    EXPECT_EQ(Count(&Piece::IsNormal), 12) << "the frozen pieces stay, spent, and nothing refills";
    for (const Piece* piece : row) {
        EXPECT_TRUE(piece->AfterDelete());
    }
    // The blast counts as used although the bomb stays on the board.
    EXPECT_EQ(board.GetEraseBombCount(Piece::E_BombType::eMax), 1);
}

TEST_F(BoardBombTest, TheBlastListTakesOnlyIdlePiecesStrictlyInsideAndNeverBombs) {
    Board& board = NewBoard();
    Piece* center = Bomb(0.0f, 0.0f);
    const std::vector<Piece*> inside = Row(101, 2, 0.0f, 100.0f);
    // Exactly 190 from the centre, equal to the radius, so it falls just outside.
    Piece* edge = Hold(board.CreateBlock(102, {0.0f, -190.0f}));
    Piece* busy = Hold(board.CreateBlock(102, {-100.0f, 0.0f}));
    busy->SetBlockState(Piece::State::Reserved);
    // About 141 from the centre and therefore in range, as are the reserved piece and the second
    // bomb at 100. They are left out for what they are, not for where they stand.
    Piece* compatible = Hold(board.CreateBlock(102, {-100.0f, -100.0f}));
    compatible->SetAllowDiffTypeConnect(true);
    Bomb(100.0f, 0.0f);
    EXPECT_EQ(board.Bombs().GetAroundBlockList(*center, 190.0f), inside);
    EXPECT_TRUE(OnBoard(edge));
}

TEST_F(BoardBombTest, BombsListHighestFirstAndTiesWithinAUnitKeepTheirOrder) {
    Board& board = NewBoard();
    Piece* low = Bomb(0.0f, 0.0f);
    Piece* high = Bomb(100.0f, 500.0f);
    Piece* a = Bomb(200.0f, 300.0f);
    Piece* b = Bomb(300.0f, 300.6f);
    Piece* c = Bomb(400.0f, 301.2f);
    const std::vector<Piece*> bombs = board.Bombs().GetBombArray();
    EXPECT_EQ(bombs.front(), high);
    EXPECT_EQ(bombs.back(), low);
    // a-b and b-c compare equal, a-c does not: the order is still one and the same every run.
    EXPECT_EQ(bombs, board.Bombs().GetBombArray());
    // c is 1.2 above a and still comes after it. Neighbours differ by about 0.6, which truncates
    // to 0, so equal pairs keep the order in which the bombs were made.
    EXPECT_EQ(std::vector<Piece*>(bombs.begin() + 1, bombs.end() - 1), (std::vector<Piece*>{a, b, c}));
}

TEST_F(BoardBombTest, TheTruncatingComparisons) {
    NewBoard();
    Piece* a = Bomb(10.0f, 20.0f);
    Piece* b = Bomb(12.5f, 20.9f);
    struct Case {
        BlockMngBase::Comparison compare;
        int32_t value;
    };
    // Differences are cut toward zero: 10 - 12.5 = -2.5 gives -2, where rounding down would give
    // -3. The heights differ by 0.9, which becomes 0 in both directions.
    for (const Case c : {Case{BlockMngBase::compareByPosY, 0}, Case{BlockMngBase::compareByWidthAsc, -2},
                         Case{BlockMngBase::compareByHeightAsc, 0}, Case{BlockMngBase::compareByWidthDesc, 2},
                         Case{BlockMngBase::compareByHeightDesc, 0}}) {
        EXPECT_EQ(c.compare(*a, *b), c.value);
    }
}

}  // namespace BoardBombTests
}  // namespace
