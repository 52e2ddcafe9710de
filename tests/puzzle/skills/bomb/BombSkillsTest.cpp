/*
 * Runs the skills that make bombs, or change how bombs come about, and checks the pieces on the
 * board and the shared puzzle settings. Instant kinds go through in one call. Timed kinds are
 * started and stepped until their effect holds, the settings are read, and the run is finished so
 * that the settings can be read again. Those settings live outside the skill, so a test first sets
 * the values it wants to tell apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "puzzle/skills/SkillExecutorTestFixture.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/Timer.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/EffectSkillEssany.h"
#include "puzzle/view/PuzzlePopupFlags.h"

namespace {
namespace BombSkillTests {

using namespace Brevant::Scenes::Puzzle;
using BombType = BlockItem::E_BombType;

class BombSkillsTest : public SkillTests::SkillExecutorTestFixture {
protected:
    std::vector<BombType> BombKinds() const {
        std::vector<BombType> kinds;
        for (const Piece* piece : board_->Blocks()) {
            if (piece->IsBomb()) {
                kinds.push_back(piece->BombType());
            }
        }
        return kinds;
    }
};

TEST_F(BombSkillsTest, DrawnPiecesBecomeBombsOfTheForcedKindOrEachOfItsOwn) {
    struct Case {
        const char* json;
        BombType only;  // eNon: any kind from eNormal to eScore
    };
    for (const Case c :
         {Case{R"({"skillRandomMin":4,"skillRandomMax":4,"forceBombType":5})", BombType::eNormal},
          Case{R"({"skillRandomMin":4,"skillRandomMax":4,"forceBombType":2})", BombType::eCoin},
          Case{R"({"skillRandomMin":4,"skillRandomMax":4,"forceBombType":0})", BombType::eNon}}) {
        // Bombs left from the case before would push the count past the four drawn here.
        board_->clearItems();
        const std::vector<Piece*> leaders = Row(101, 4, -300.0f, -300.0f);
        // These six are the only pieces that may be drawn; with minimum and maximum both 4,
        // exactly four become bombs.
        Row(102, 6, -300.0f, 0.0f);
        ASSERT_TRUE(Run(Kind::eToBombRandom, c.json)) << c.json;
        const std::vector<BombType> kinds = BombKinds();
        ASSERT_EQ(kinds.size(), 4u) << c.json;
        for (const BombType kind : kinds) {
            if (c.only == BombType::eNon) {
                // Each piece draws its own kind, so only the range is checked, which relies on the
                // order of the enum's values.
                EXPECT_GE(kind, BombType::eNormal) << c.json;
                EXPECT_LE(kind, BombType::eScore) << c.json;
            } else {
                EXPECT_EQ(kind, c.only) << c.json;
            }
        }
        EXPECT_EQ(Members(101), 4) << "the target member's pieces are never drawn";
    }
}

TEST_F(BombSkillsTest, TheBombThresholdIsLoweredForTheEffectTimeOnly) {
    // Two starting values show that the change is relative, 11 to 8 and 10 to 7, and that the end
    // restores the earlier value and not a fixed one.
    for (const int32_t threshold : {11, 10}) {
        PuzzleOptions::Current().SetEnableBombCreateNum(threshold);
        EffectSkillEssany::StartLoop();
        ISkillExecutor* run = Start(Kind::eEasyBombCreate, R"({"enableCount":3,"skillTime":2})");
        Step(2);
        EXPECT_EQ(PuzzleOptions::Current().EnableBombCreateNum(), threshold - 3);
        ASSERT_TRUE(Finish(run, 200));
        EXPECT_EQ(PuzzleOptions::Current().EnableBombCreateNum(), threshold);
        EXPECT_TRUE(EffectSkillEssany::IsDiscardSkill());
    }
}

TEST_F(BombSkillsTest, TheSpawnLotteryHoldsForTheEffectTimeAndEndsWithIt) {
    ISkillExecutor* run =
        Start(Kind::eBombToSupplyTarget, R"({"lotteryRate":30,"forceBombType":3,"skillTime":1})");
    Step(2);
    // The rate is given in percent, so 30 becomes 0.3.
    EXPECT_FLOAT_EQ(AppData::BombLotteryRate(), 0.3f);
    EXPECT_EQ(AppData::ChargeBombType(), BombType::eTime);
    ASSERT_TRUE(Finish(run, 100));
    EXPECT_EQ(AppData::BombLotteryRate(), 0.0f);
    EXPECT_EQ(AppData::ChargeBombType(), BombType::eNon);
}

TEST_F(BombSkillsTest, InducedExplosionsEndWithTheOptionsRadiusAndAToppedUpBoard) {
    // The radii 120, 90 and 250 all differ, so the value read after the end tells which source it
    // came from.
    PuzzleOptions::Current().SetCausingRange(120.0f);
    PuzzleOptions::Current().SetCreateBlockNum(5);
    AppData::SetCausingRangeRadius(90.0f);
    ISkillExecutor* run =
        Start(Kind::eCausingExplosion, R"({"causingRange":250,"causingBomb":true,"skillTime":1})");
    Step(2);
    EXPECT_TRUE(AppData::IsCausingExplosion());
    EXPECT_FLOAT_EQ(AppData::CausingRangeRadius(), 250.0f);
    EXPECT_TRUE(AppData::CausingBomb());
    ASSERT_TRUE(Finish(run, 100));
    EXPECT_FALSE(AppData::IsCausingExplosion());
    EXPECT_FLOAT_EQ(AppData::CausingRangeRadius(), 120.0f) << "the option's, not the one before";
    EXPECT_FALSE(AppData::CausingBomb());
    // The board began empty, so all five pieces come from the top-up to the option's block number.
    EXPECT_EQ(board_->Blocks().size(), 5u);
}

TEST_F(BombSkillsTest, ATimedKindsWaitsStandStillWhileThePopupOrASupportDirectionHoldsThem) {
    PuzzlePopupFlags::SetPauseOpened(true);
    ISkillExecutor* run = Start(Kind::eEasyBombCreate, R"({"enableCount":3,"effectWait":0.5,"skillTime":1})");
    // Far more steps than the 0.5 wait takes, yet the threshold is still 11 and not 8.
    Step(120);
    EXPECT_EQ(PuzzleOptions::Current().EnableBombCreateNum(), 11)
        << "the first wait holds while the popup is open";
    PuzzlePopupFlags::SetPauseOpened(false);
    Step(35);
    EXPECT_EQ(PuzzleOptions::Current().EnableBombCreateNum(), 8);
    // The same hold by another switch, now during the effect time: 300 steps would otherwise end a
    // skillTime of 1.
    Timer::SetIsTimerUpdateSupport(false);
    Step(300);
    EXPECT_FALSE(finished);
    // Once released, the rest of the effect time runs down where it stopped.
    Timer::SetIsTimerUpdateSupport(true);
    EXPECT_TRUE(Finish(run, 70));
}

TEST_F(BombSkillsTest, PickedPiecesJoinTheTargetWithTheInducedExplosionAttribute) {
    const std::vector<Piece*> row = Row(102, 3, -60.0f, 0.0f);
    ASSERT_TRUE(Run(
        Kind::eAddCausingExpAttr,
        R"({"pickupType":2,"pickupRangeSize":150,"skillTarget":2,"causingRange":170,"causingBomb":true})"));
    for (const Piece* piece : row) {
        // The row started as member 102; skillTarget 2 turns it into 103.
        EXPECT_EQ(piece->MemberID(), 103);
        EXPECT_TRUE(piece->HasCausingExpAttr());
        EXPECT_TRUE(piece->IsBombCausing());
        EXPECT_FALSE(piece->HasHighScoreAttr());
        EXPECT_FLOAT_EQ(piece->CausingRangeRadius(), 170.0f);
    }
}

}  // namespace BombSkillTests
}  // namespace
