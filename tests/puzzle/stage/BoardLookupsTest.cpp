/*
 * Checks the board's table lookups, its spawn points and the random draw of members. Lookups are
 * compared with fixed values or with the built PuzzleParameter table. Spawn points and member
 * draws come out of one shared XORShiftRandom stream seeded from the server clock, so a test that
 * needs a known outcome sets the second first and the seed after it. The lottery rates and the
 * excluded ids are shared state in AppData, set before the draws they are to affect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/device/ApplicationFolders.h"
#include "engine/scene/SceneObject.h"
#include "foundation/random/XORShiftRandom.h"
#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/board/BlockMngBase.h"
#include "puzzle/stage/board/MemberDraw.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"
#include "support/TempDir.h"

namespace {
namespace BoardLookupTests {

using namespace Brevant::Scenes::Puzzle;

class BoardLookupsTest : public StageTests::StageFixture {
protected:
    // The application's streaming folder is the built content's, as in the client.
    void SetUpSession() override {
        StageFixture::SetUpSession();
        const auto streaming = folders_ / "streaming_assets";
        // create_directory_symlink throws when the path already exists, so the link is made only
        // if it is absent.
        if (!std::filesystem::exists(streaming)) {
            std::filesystem::create_directory_symlink(
                std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming", streaming);
        }
        Engine::ApplicationFolders::RedirectForTests(folders_.Path());
    }

    TestSupport::TempDir folders_{"board-folders"};

    static std::shared_ptr<const PuzzleParameter> BuiltTable() {
        return PuzzleParameter::LoadFrom(std::filesystem::path(BREVANT_CONTENT_DIR) / "streaming" / "puzzle" /
                                         "PuzzleParameter");
    }

    // The first server second from `from` on whose first percentage draw is `draw`.
    static int64_t SecondWhoseFirstPercentIs(int32_t draw, int64_t from = 1) {
        // Nothing bounds the search, so `draw` must be a value that GetRandom(0, 100) can give.
        // The match has used up the first draw; callers hand the returned second to SeedAt to have
        // the same draw come first again.
        for (int64_t second = from;; ++second) {
            SetServerSeconds(second);
            XORShiftRandom::SetSeed();
            if (XORShiftRandom::GetRandom(0, 100) == draw) {
                return second;
            }
        }
    }

    // The clock is set first because the seed is taken from it.
    static void SeedAt(int64_t second) {
        SetServerSeconds(second);
        XORShiftRandom::SetSeed();
    }
};

TEST_F(BoardLookupsTest, ComboRateByCombo) {
    struct Case {
        int32_t combo;
        float rate;
    };
    // Between 2 and 48 the rates fit 1.09 plus a hundredth per combo: 1.09 + 0.48 = 1.57. From 49
    // on the rate stays at 1.58, even for 500.
    for (const Case c :
         {Case{0, 1.0f}, Case{1, 1.0f}, Case{2, 1.11f}, Case{48, 1.57f}, Case{49, 1.58f}, Case{500, 1.58f}}) {
        EXPECT_FLOAT_EQ(BlockMngBase::GetComboRate(c.combo), c.rate) << c.combo;
    }
}

TEST_F(BoardLookupsTest, ChainRowsAndBombCellsOfTheBoardsTable) {
    auto* board = Engine::SceneObject::Create("board")->AddComponent<BlockMngBase>();
    EXPECT_EQ(board->BombRateArraySize(), 0) << "no table, no bomb chances";
    EXPECT_EQ(board->GetBombCreateRate(0, 0), 0);
    board->puzzleParams = BuiltTable();
    EXPECT_EQ(board->GetChainScore(0).chainScore, 0u);
    EXPECT_EQ(board->GetChainScore(5).chainScore, 300u);
    // A chain beyond the table gets the row for 150, not a zero row.
    EXPECT_EQ(board->GetChainScore(1000).chain, 150);
    EXPECT_EQ(board->BombRateArraySize(), 10);
    const auto& first = board->puzzleParams->BombParams[0];
    // The second argument picks the column: 0 reads `normal`, 3 reads `score`, and 4 matches no
    // column and gives 0. Rows outside 0 to 9 give 0 as well.
    EXPECT_EQ(board->GetBombCreateRate(0, 0), first.normal);
    EXPECT_EQ(board->GetBombCreateRate(0, 3), first.score);
    EXPECT_EQ(board->GetBombCreateRate(0, 4), 0);
    EXPECT_EQ(board->GetBombCreateRate(-1, 0), 0);
    EXPECT_EQ(board->GetBombCreateRate(10, 0), 0);
    EXPECT_EQ(BlockMngBase::GetChainScore(7, nullptr).chainScore, 700u)
        << "without a table, the built-in one";
    const PuzzleParameter empty;
    EXPECT_EQ(BlockMngBase::GetChainScore(7, &empty).chainScore, 0u) << "an empty table gives the zero row";
}

TEST_F(BoardLookupsTest, SpawnPointsAreWholeNumbersInTheSpawnBand) {
    auto* board = Engine::SceneObject::Create("board")->AddComponent<BlockMngBase>();
    SeedAt(99);
    std::set<float> xs;
    for (int i = 0; i < 3000; ++i) {
        const Engine::Vec2 p = board->GetCreatePosition();
        ASSERT_GE(p.x, -400.0f);
        ASSERT_LE(p.x, 399.0f);
        ASSERT_GE(p.y, 801.0f);
        ASSERT_LE(p.y, 900.0f);
        ASSERT_EQ(p.x, std::floor(p.x));
        ASSERT_EQ(board->positionCache.y, p.y);
        xs.insert(p.x);
    }
    // 3000 even draws over 800 possible values miss about 20 of them, so a limit of 700 leaves
    // room for chance but still catches draws confined to part of the band.
    EXPECT_GT(xs.size(), 700u);
    SeedAt(99);
    const Engine::Vec2 again = board->GetCreatePosition();
    SeedAt(99);
    const int32_t x = XORShiftRandom::GetRandom(-400, 400);
    EXPECT_EQ(again.x, static_cast<float>(x)) << "x is drawn first";
}

TEST_F(BoardLookupsTest, LeaderRateHalfWithFourMembersGivesTheLeaderBelowThirtySeven) {
    const std::vector<int32_t> inUse{11, 12, 13, 14};
    AppData::SetLeaderUpRate(0.5f);
    // An even share among four members is 25 percent; raised by half it is 37.5, which agrees with
    // a whole limit of 37. A draw of 36 falls below it, 37 does not.
    for (const auto& [draw, leader] : {std::pair{36, true}, std::pair{37, false}}) {
        SeedAt(SecondWhoseFirstPercentIs(draw));
        const auto drawn = MemberDraw::GetRandomEnableMember(inUse, 11);
        ASSERT_TRUE(drawn.has_value());
        EXPECT_EQ(*drawn == 11, leader) << draw;
    }
}

TEST_F(BoardLookupsTest, BombLotteryAndExclusions) {
    const std::vector<int32_t> inUse{11, 12, 13};
    AppData::SetBombLotteryRate(0.25f);
    SeedAt(SecondWhoseFirstPercentIs(24));
    EXPECT_FALSE(MemberDraw::GetRandomEnableMember(inUse, 11).has_value()) << "a draw below 25 is a bomb";
    SeedAt(SecondWhoseFirstPercentIs(25));
    EXPECT_TRUE(MemberDraw::GetRandomEnableMember(inUse, 11).has_value());
    // With the bomb rate back at zero the draws below give a member each time, which the unchecked
    // dereference further down relies on.
    AppData::SetBombLotteryRate(0.0f);

    // The leader is among the excluded ids, so being the leader does not get a member past the
    // exclusion.
    AppData::InvalidMemberId() = {11, 12};
    SeedAt(5);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(MemberDraw::GetRandomEnableMember(inUse, 11), 13);
    }
    AppData::InvalidMemberId() = {11, 12, 13};
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(*MemberDraw::GetRandomEnableMember(inUse, 11));
    }
    EXPECT_EQ(seen.size(), 3u) << "with every member excluded the exclusion is ignored";
}

TEST_F(BoardLookupsTest, ALeaderOnlyBoardAlwaysDrawsTheLeader) {
    AppData::SetLeaderUpRate(0.1f);
    SeedAt(8);
    // Both entries are the leader, so a percentage draw that misses the leader's share still has
    // no other member to fall back on.
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(MemberDraw::GetRandomEnableMember({11, 11}, 11), 11);
    }
}

TEST_F(BoardLookupsTest, OneSeedDrawsTheSameMembersAndPoints) {
    const auto run = [] {
        auto* board = Engine::SceneObject::Create("board")->AddComponent<BlockMngBase>();
        SeedAt(1700000000);
        std::vector<float> values;
        for (int i = 0; i < 45; ++i) {
            // Member draws and spawn points take turns on the same stream, so one extra or missing
            // draw in either would shift the values after it and break the comparison.
            values.push_back(
                static_cast<float>(*MemberDraw::GetRandomEnableMember({11, 12, 13, 14, 15, 16}, 11)));
            const Engine::Vec2 p = board->GetCreatePosition();
            values.push_back(p.x);
            values.push_back(p.y);
        }
        return values;
    };
    const std::vector<float> first = run();
    RestartSession();
    EXPECT_EQ(run(), first);
}

}  // namespace BoardLookupTests
}  // namespace
