/*
 * Checks how a tapped group leaves the board. The tapped piece goes at once, the others follow
 * link by link with a wait between them, and refills are owed in createBlocksCount until the end
 * of a ripple pays them. Tests that run several cases restart the session and make a new board
 * each time, so counters and options do not carry over. The rest covers refused taps, overlapping
 * or interrupted ripples, highlighting and exact repeatability.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "puzzle/stage/PlacedBoardFixture.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace {
namespace BoardEraseTests {

using namespace Brevant::Scenes::Puzzle;
using StageTests::Sound;
using Effect = EffectManager::E_Effect;

// Adds timing of a running ripple to the placed board.
class BoardEraseTest : public StageTests::PlacedBoardFixture {
protected:
    // The frame time at which each piece of the row left the board, in row order.
    std::vector<float> ErasedAt(const std::vector<Piece*>& row, float delta) {
        // Remembers the first frame in which a piece was missing. The check comes before the frame
        // is played, so a piece erased by the tap itself gets time 0.
        std::map<const Piece*, float> gone;
        for (int frame = 0; frame <= 300 && gone.size() < row.size(); ++frame) {
            for (const Piece* piece : row) {
                if (!gone.count(piece) && !OnBoard(piece)) {
                    gone[piece] = static_cast<float>(frame) * delta;
                }
            }
            Frames(1, delta);
        }
        std::vector<float> times;
        for (const Piece* piece : row) {
            // -1 marks a piece still on the board when the limit of frames was reached; it cannot
            // be mistaken for a time.
            times.push_back(gone.count(piece) ? gone[piece] : -1.0f);
        }
        return times;
    }
};

TEST_F(BoardEraseTest, AGroupErasesWholeAndRefillsOncePerPieceLessTheBombItLeaves) {
    struct Case {
        int pieces;
        int32_t bombThreshold;
        int bombs;
        int refills;
    };
    // Refills are always the pieces less the bombs: 11 pieces at threshold 11 leave a bomb and
    // bring back 10, while 10 pieces at the same threshold leave none and bring back 10 too.
    for (const Case c : {Case{2, 11, 0, 2}, Case{10, 11, 0, 10}, Case{11, 11, 1, 10}, Case{10, 10, 1, 9}}) {
        RestartSession();
        Board& board = NewBoard();
        PuzzleOptions::Current().SetEnableBombCreateNum(c.bombThreshold);
        const std::vector<Piece*> row = Row(101, c.pieces, -300.0f, 0.0f);
        // Saved before the tap, as a bomb must appear exactly where the tapped piece was.
        const Engine::Vec3 tappedAt = row[0]->LocalPosition();
        int taps = 0;
        ASSERT_TRUE(board.Taps().TapBlock(*row[0], [&](Piece& tapped) {
            ++taps;
            // The callback runs while the group is still complete, which lets scoring see its full
            // size although the tapped piece is gone when TapBlock returns.
            EXPECT_EQ(tapped.Group()->Blocks.size(), static_cast<size_t>(c.pieces)) << "scored whole";
        })) << c.pieces;
        EXPECT_EQ(taps, 1);
        EXPECT_FALSE(OnBoard(row[0])) << "the tapped piece goes at once";
        ASSERT_EQ(Count(&Piece::IsBomb), c.bombs) << c.pieces;
        if (c.bombs == 1) {
            // The bomb was made last, so it stands at the end of the list.
            EXPECT_EQ(board.Blocks().back()->LocalPosition(), tappedAt);
        }
        // 0.01 s is shorter than the shortest wait between links, 0.02 s, so no second piece can
        // have gone yet.
        Frames(1, 0.01f);
        EXPECT_EQ(Count(&Piece::IsNormal), c.pieces - 1) << "no refill before the last piece goes";
        Settle();
        EXPECT_EQ(Count(&Piece::IsNormal), c.refills) << c.pieces << " with threshold " << c.bombThreshold;
        EXPECT_EQ(board.createBlocksCount, 0);
        EXPECT_FALSE(board.Ripple().IsDeletingBlocks());
        EXPECT_EQ(board.GetErasedMemberCount(), c.pieces);
    }
}

TEST_F(BoardEraseTest, LinksWaitByTheKindOfErase) {
    struct Case {
        bool fever;
        int pieces;
        float wait;
    };
    // Either a fever or a group of 11 shortens the wait from 0.1 s to 0.02 s; a group of 4 outside
    // a fever keeps the long one.
    for (const Case c : {Case{false, 4, 0.1f}, Case{true, 4, 0.02f}, Case{false, 11, 0.02f}}) {
        RestartSession();
        Board& board = NewBoard();
        board.SetIsFever(c.fever);
        const std::vector<Piece*> row = Row(101, c.pieces, -300.0f, 0.0f);
        ASSERT_TRUE(board.Taps().TapBlock(*row[0], nullptr));
        const std::vector<float> times = ErasedAt(row, 0.005f);
        EXPECT_EQ(times[0], 0.0f) << "the tapped piece goes at once";
        // Each link waits its time, and at most the frame that hands the step on.
        for (size_t i = 1; i < row.size(); ++i) {
            EXPECT_GE(times[i] - times[i - 1], c.wait - 0.001f) << "piece " << i << " fever " << c.fever;
            // The margin is two frames of 0.005 s plus 0.001 for rounding. A wait of 0.1 s may
            // therefore measure between 0.099 and 0.111 s.
            EXPECT_LE(times[i] - times[i - 1], c.wait + 0.011f) << "piece " << i << " fever " << c.fever;
        }
    }
}

TEST_F(BoardEraseTest, EachErasedPiecePlaysItsSoundEffectAndCoinsFromSevenPieces) {
    struct Case {
        int pieces;
        bool fever;
        int32_t stage;
        std::vector<Sound::MainPuzzle> sounds;
        int coins;
    };
    using P = Sound::MainPuzzle;
    // Outside a fever the sound rises with each piece from 02 to 07 and then stays at 07, so the
    // seventh piece repeats it. Coins start at a group of seven and then come once for every
    // piece, including the first. In a fever one sound repeats, and the stage decides which.
    const std::vector<Case> cases{
        {6,
         false,
         0,
         {P::SeComaClear02, P::SeComaClear03, P::SeComaClear04, P::SeComaClear05, P::SeComaClear06,
          P::SeComaClear07},
         0},
        {7,
         false,
         0,
         {P::SeComaClear02, P::SeComaClear03, P::SeComaClear04, P::SeComaClear05, P::SeComaClear06,
          P::SeComaClear07, P::SeComaClear07},
         7},
        {2, true, 0, {P::SeComaClearShowtime, P::SeComaClearShowtime}, 0},
        {2, true, 20007001, {P::SeComaClearSif00, P::SeComaClearSif00}, 0},
    };
    for (const Case& c : cases) {
        RestartSession();
        Board& board = NewBoard();
        board.SetIsFever(c.fever);
        board.StageMstId = c.stage;
        int coins = 0;
        std::vector<Effect> effects;
        board.CoinEfxFunc = [&](Engine::Vec3) { ++coins; };
        board.DeleteEfxFunc = [&](Effect effect, Engine::Vec3, bool isSkill) {
            EXPECT_FALSE(isSkill);
            effects.push_back(effect);
        };
        const std::vector<Piece*> row = Row(101, c.pieces, -300.0f, 0.0f);
        // Sounds made while placing the row are dropped, so the list holds those of the erase
        // alone.
        presets.clear();
        ASSERT_TRUE(board.Taps().TapBlock(*row[0], nullptr));
        Settle();
        EXPECT_EQ(presets, c.sounds) << c.pieces << " pieces, stage " << c.stage;
        EXPECT_EQ(coins, c.coins) << c.pieces;
        // All pieces show the same effect, picked from the size of the whole group and not from
        // the number still left.
        EXPECT_EQ(effects, std::vector<Effect>(static_cast<size_t>(c.pieces), board.GetDelEffect(c.pieces)));
    }
}

TEST_F(BoardEraseTest, TheEraseEffectFollowsTheChainLevelsAndAMissingLevelIsNotReached) {
    Board& board = NewBoard();
    struct Case {
        int32_t count;
        Effect effect;
    };
    // The effect changes at 8, 11, 15 and 20 pieces, the sizes of levels 2 to 5. Level 1 has no
    // effect of its own, so 7 still gives the normal one, and sizes beyond the last level stay at
    // its effect.
    for (const Case c : {Case{2, Effect::eExplosion_Normal}, Case{7, Effect::eExplosion_Normal},
                         Case{8, Effect::eExplosion_Normal2}, Case{11, Effect::eExplosion_Normal3},
                         Case{15, Effect::eExplosion_Normal4}, Case{19, Effect::eExplosion_Normal4},
                         Case{20, Effect::eExplosion_Normal5}, Case{500, Effect::eExplosion_Normal5}}) {
        EXPECT_EQ(board.GetDelEffect(c.count), c.effect) << c.count;
    }
    auto shorter = std::make_shared<PuzzleParameter>(*Table());
    // Keeps levels 0 to 3, so even 500 pieces reach no higher than level 3. Without a table the
    // normal effect is used.
    shorter->ChainLevelParams.resize(4);
    board.puzzleParams = shorter;
    EXPECT_EQ(board.GetDelEffect(500), Effect::eExplosion_Normal3) << "levels 4 and 5 are missing";
    board.puzzleParams = nullptr;
    EXPECT_EQ(board.GetDelEffect(500), Effect::eExplosion_Normal);
}

TEST_F(BoardEraseTest, TapsThatEraseNothing) {
    Board& board = NewBoard();
    const std::vector<Piece*> lone = Row(101, 1, -300.0f, 0.0f);
    const std::vector<Piece*> pair = Row(102, 2, -300.0f, 300.0f);
    const std::vector<Piece*> busy = Row(103, 2, -300.0f, 600.0f);
    int taps = 0;
    const Piece::TapFunc count = [&](Piece&) { ++taps; };
    EXPECT_FALSE(board.Taps().TapBlock(*lone[0], count)) << "a piece alone";
    pair[0]->SetIsTachable(false);
    EXPECT_FALSE(board.Taps().TapBlock(*pair[0], count)) << "not touchable";
    // Each obstacle is removed before the next one is set, so every refusal has a single cause.
    pair[0]->SetIsTachable(true);
    pair[0]->SetAfterDelete(true);
    EXPECT_FALSE(board.Taps().TapBlock(*pair[0], count)) << "spent in a freeze";
    pair[0]->SetAfterDelete(false);
    pair[0]->SetBlockState(Piece::State::Reserved);
    EXPECT_FALSE(board.Taps().TapBlock(*pair[0], count)) << "not idle";
    pair[0]->SetBlockState(Piece::State::Empty);
    ASSERT_TRUE(board.Taps().TapBlock(*busy[0], count));
    EXPECT_FALSE(board.Taps().TapBlock(*busy[1], count)) << "its group is erasing already";
    EXPECT_EQ(taps, 1);
    // One lone piece, the untouched pair and the second busy piece make 4. No frame has run, so
    // nothing has been refilled.
    EXPECT_EQ(Count(&Piece::IsNormal), 4);
}

// The ripple's steps wait on a routine of the board: an inactive board drops them, and the next erase
// starts them again.
TEST_F(BoardEraseTest, ARippleStopsWithItsBoardAndTheNextEraseRunsAgain) {
    Board& board = NewBoard();
    const std::vector<Piece*> first = Row(101, 3, -300.0f, 0.0f);
    ASSERT_TRUE(board.Taps().TapBlock(*first[0], nullptr));
    // first[0] has already gone with the tap; the two later steps were waiting on the routine when
    // the board was switched off.
    board.GetSceneObject()->SetActive(false);
    Settle();
    board.GetSceneObject()->SetActive(true);
    Settle();
    EXPECT_TRUE(OnBoard(first[1])) << "its step went with the routine";
    EXPECT_TRUE(OnBoard(first[2]));
    const std::vector<Piece*> second = Row(102, 3, -300.0f, 300.0f);
    // This ripple must start the routine afresh. If the board still took the old one for running,
    // the second group would never go.
    ASSERT_TRUE(board.Taps().TapBlock(*second[0], nullptr));
    Settle();
    for (const Piece* piece : second) {
        EXPECT_FALSE(OnBoard(piece));
    }
}

TEST_F(BoardEraseTest, TheBoardIsErasingWhileAnyRippleRuns) {
    Board& board = NewBoard();
    const std::vector<Piece*> first = Row(101, 3, -300.0f, 0.0f);
    const std::vector<Piece*> second = Row(102, 5, -300.0f, 300.0f);
    ASSERT_TRUE(board.Taps().TapBlock(*first[0], nullptr));
    ASSERT_TRUE(board.Taps().TapBlock(*second[0], nullptr));
    EXPECT_TRUE(board.Ripple().IsDeletingBlocks());
    // Stops at the moment the shorter ripple ends. The second group, tapped in the same frame and
    // two pieces longer, is then still partly on the board.
    while (OnBoard(first[2])) {
        Frames(1, 0.01f);
    }
    EXPECT_TRUE(board.Ripple().IsDeletingBlocks()) << "the second ripple still runs";
    const auto left =
        static_cast<int>(std::count_if(second.begin(), second.end(), [&](Piece* p) { return OnBoard(p); }));
    ASSERT_GT(left, 0);
    // Removing the rest of the second group from the count leaves only the refills, since the
    // first group is gone completely.
    const int made = Count(&Piece::IsNormal) - left;
    EXPECT_GT(made, 3) << "the first group's end paid the second's refills owed so far too";
    // Nothing may get lost between the two ripples: refills made and refills still owed add up to
    // the erased pieces. With 2 of the second group left that is 3 + 3 = 6, and once all is
    // settled 8.
    EXPECT_EQ(made + board.createBlocksCount, 3 + (5 - left));
    Settle();
    EXPECT_FALSE(board.Ripple().IsDeletingBlocks());
    EXPECT_EQ(Count(&Piece::IsNormal), 8);
    board.Ripple().toggleModeDeletingBlocks(7, true);
    board.Ripple().toggleModeDeletingBlocks(7, true);
    board.Ripple().toggleModeDeletingBlocks(7, false);
    EXPECT_FALSE(board.Ripple().IsDeletingBlocks()) << "one unmark takes every entry of the group";
}

TEST_F(BoardEraseTest, WithoutRefillsTheOwedPiecesAreUsedUp) {
    struct Case {
        bool boardAdds;
        bool playAdds;
    };
    // Either switch alone is enough to stop refills, so each is turned off with the other left on.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        RestartSession();
        Board& board = NewBoard();
        board.IsBlockAddEnable = c.boardAdds;
        AppData::SetEnableAddBlock(c.playAdds);
        ASSERT_TRUE(board.Taps().TapBlock(*Row(101, 3, -300.0f, 0.0f)[0], nullptr));
        Settle();
        EXPECT_TRUE(board.Blocks().empty());
        // The debt must fall to zero even though no piece is made; otherwise it would be paid
        // later, when refills are allowed again.
        EXPECT_EQ(board.createBlocksCount, 0);
    }
}

TEST_F(BoardEraseTest, HighlightLightsErasableGroupsOnly) {
    Board& board = NewBoard();
    Piece* lone = Row(101, 1, -300.0f, 0.0f)[0];
    Piece* pair = Row(102, 2, -300.0f, 300.0f)[0];
    const Engine::Color dim{0.2f, 0.2f, 0.2f, 1.0f};
    // Both pieces get the same unlit colour, so a difference after the call comes from the
    // highlight.
    lone->colorNotHighlight = dim;
    pair->colorNotHighlight = dim;
    board.HighLightChainBlocks();
    EXPECT_EQ(lone->FaceColor(), dim) << "a piece alone cannot be erased";
    EXPECT_EQ(pair->FaceColor(), Piece::GrayColor) << "the lit tint";
    board.AllBlockHighLightOff();
    EXPECT_EQ(pair->FaceColor(), dim);
}

TEST_F(BoardEraseTest, OneSeedAndOneListOfTapFramesEraseTheSame) {
    // Plays 10 s from a fixed seed and returns everything worth comparing as one flat list: the
    // frames of successful taps, then x, y and member of every piece in board order, then the
    // erased count.
    const auto run = [this] {
        Board& board = NewBoard(1700000000, 45);
        std::vector<float> trace;
        for (int frame = 0; frame < 600; ++frame) {
            Frames(1, 1.0f / 60.0f);
            board.Update_(1.0f / 60.0f);
            // The first 150 frames, 2.5 s, let the pieces fall. After that one tap is tried every
            // 40 frames, from frame 160 to 560, so at most 11 in a run.
            if (frame < 150 || frame % 40 != 0) {
                continue;
            }
            for (Piece* piece : board.Blocks()) {
                if (piece->Group() && piece->Group()->Blocks.size() >= 2 && board.Taps().TapBlock(*piece, nullptr)) {
                    trace.push_back(static_cast<float>(frame));
                    // Leaving the loop here is required, not just quicker: a successful tap takes
                    // the piece off the board and so changes the list being walked.
                    break;
                }
            }
        }
        for (const Piece* piece : board.Blocks()) {
            trace.push_back(piece->LocalPosition().x);
            trace.push_back(piece->LocalPosition().y);
            trace.push_back(static_cast<float>(piece->MemberID()));
        }
        trace.push_back(static_cast<float>(board.GetErasedMemberCount()));
        return trace;
    };
    const std::vector<float> first = run();
    RestartSession();
    // Compared without any tolerance, since a tiny difference in position can grow into other
    // groups and other erases.
    EXPECT_EQ(run(), first);
    // 45 pieces with three values each are 135 entries. Two nearly empty boards would also be
    // equal, so the trace has to be longer than that.
    EXPECT_GT(first.size(), 45u * 3u);
}

}  // namespace BoardEraseTests
}  // namespace
