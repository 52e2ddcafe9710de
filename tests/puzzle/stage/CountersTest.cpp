#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <vector>

#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/counters/ChainConductor.h"
#include "puzzle/stage/counters/CoinCondutor.h"
#include "puzzle/stage/counters/EraseBombConductor.h"
#include "puzzle/stage/counters/ErasedTypeConductor.h"
#include "puzzle/stage/counters/ScoreConductor.h"
#include "puzzle/stage/counters/SkillConductor.h"
#include "puzzle/stage/counters/TreasureBoxCondutor.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace {
namespace CounterTests {

using namespace Brevant::Scenes::Puzzle;
using StageTests::Sound;
using Bomb = BlockItem::E_BombType;

class CountersTest : public StageTests::StageFixture {};

TEST_F(CountersTest, ScoreKeepsShowtimeApartUntilAdded) {
    ScoreConductor score;
    std::vector<uint64_t> shown;
    score.OnUpdateScore = [&](uint64_t value) { shown.push_back(value); };
    score.AddTotalScore(100);
    score.AddFeverScore(50);
    score.ResetFeverScore();
    score.AddFeverScore(30);
    score.AddFeverScoreToTotalScore();
    score.AddFeverScoreToTotalScore();
    EXPECT_EQ(shown, (std::vector<uint64_t>{100, 150, 130, 130, 160}));
    EXPECT_EQ(score.TotalScore(), 160u);
    EXPECT_EQ(score.FeverScore(), 30u);
    score.Dispose();
    score.AddTotalScore(1);
    EXPECT_EQ(shown.size(), 5u);
}

TEST_F(CountersTest, CoinsReportGainsAndCollectTheSupportBonus) {
    CoinCondutor coins;
    std::vector<int32_t> gains;
    std::vector<int32_t> totals;
    std::vector<uint64_t> goldEvents;
    coins.Init([&](int32_t gain) { gains.push_back(gain); },
               [&](const MissionMng::stMissionEventParam& event) {
                   ASSERT_EQ(event.type, MissionBase::EActionType::Gold);
                   goldEvents.push_back(event.value);
               });
    coins.OnUpdateGold = [&](int32_t total) { totals.push_back(total); };
    coins.AddGotCoinTotal(7, CoinCondutor::AddMethodOption::Default);
    EXPECT_TRUE(coins.IsCoinEfxCreate());
    coins.AddGotCoinTotal(0, CoinCondutor::AddMethodOption::Default);
    EXPECT_FALSE(coins.IsCoinEfxCreate());
    coins.AddGotCoinTotal(-2, CoinCondutor::AddMethodOption::Default);
    EXPECT_EQ(coins.RiseCoins(), 0) << "no rate, no bonus";
    AppData::SetCoinRiseRate(150);
    coins.AddGotCoinTotal(7, CoinCondutor::AddMethodOption::None);
    coins.AddGotCoinTotal(7, CoinCondutor::AddMethodOption::EffectivePassiveSkill);
    EXPECT_EQ(coins.RiseCoins(), 1) << "150 per mille of 7, only with the rate bit";
    coins.AddBonusCoins();
    coins.AddBonusCoins();
    EXPECT_EQ(coins.TotalCoins(), 20);
    EXPECT_EQ(gains, (std::vector<int32_t>{7, 7, 7, 1, 0}));
    EXPECT_EQ(goldEvents, (std::vector<uint64_t>{7, 7, 7, 1, 0}));
    EXPECT_EQ(totals, (std::vector<int32_t>{7, 7, 5, 12, 19, 20, 20}));
}

TEST_F(CountersTest, ChainSizesAreRecordedOneHigherWithTheBombUpItem) {
    ChainConductor chains;
    chains.Init(0);
    EXPECT_EQ(chains.GetMaxChain(), 0);
    chains.AddChainCount(10);
    PuzzleOptions::Current().SetEnableBombCreateNum(10);
    chains.AddChainCount(10);
    chains.AddChainCount(3);
    chains.AddChainCount(10);
    EXPECT_EQ(chains.Values(), (ChainConductor::Table{{10, 1}, {11, 2}, {4, 1}})) << "in the order first made";
    EXPECT_EQ(chains.GetMaxChain(), 11);
}

class SkillGaugeTest : public StageTests::StageFixture {
protected:
    void InitGauge(int32_t need) {
        gauge.Init([this](float value, int64_t max) { reports.emplace_back(value, max); }, need);
        gauge.OnUpdateMaxValue = [this](int64_t max) { maxima.push_back(max); };
        SkillConductor::SetIsEnableAddGuage(true);
    }

    // The model's use of the skill: counted, then the gauge emptied.
    void Use() {
        gauge.AddSkillBootCount();
        gauge.ResetCounter();
    }

    SkillConductor gauge;
    std::vector<std::pair<float, int64_t>> reports;
    std::vector<int64_t> maxima;
};

TEST_F(SkillGaugeTest, FillsToTheNeedCountOnceWithOneFullSound) {
    InitGauge(3);
    EXPECT_EQ(gauge.EnableBootCount(), 3000);
    gauge.AddSkillCounter(2999, SkillConductor::AddMethodOption::None);
    EXPECT_FALSE(gauge.IsSkillEnable());
    gauge.AddSkillCounter(5, SkillConductor::AddMethodOption::None);
    EXPECT_EQ(gauge.SkillCounter(), 3000);
    EXPECT_TRUE(gauge.IsSkillEnable());
    gauge.AddSkillCounter(5, SkillConductor::AddMethodOption::None);
    EXPECT_EQ(presets, std::vector<Sound::MainPuzzle>{Sound::MainPuzzle::SeSkillFull});
    EXPECT_EQ(reports,
              (std::vector<std::pair<float, int64_t>>{{0.0f, 3000}, {2999.0f, 3000}, {3000.0f, 3000}}))
        << "a full gauge takes nothing and reports nothing";
}

TEST_F(SkillGaugeTest, RateAndGateOfAdditions) {
    InitGauge(3);
    AppData::SetSkillRiseRate(1.5f);
    gauge.AddSkillCounter(101, SkillConductor::AddMethodOption::Default);
    gauge.AddSkillCounter(100, SkillConductor::AddMethodOption::None);
    EXPECT_EQ(gauge.SkillCounter(), 251);
    SkillConductor::SetIsEnableAddGuage(false);
    gauge.AddSkillCounter(100, SkillConductor::AddMethodOption::None);
    EXPECT_EQ(gauge.SkillCounter(), 251);
}

TEST_F(SkillGaugeTest, MaximumGrowsFromTheConfiguredUseOnCompounding) {
    InitGauge(3);
    std::vector<int64_t> byUse;
    for (int use = 1; use <= 10; ++use) {
        Use();
        byUse.push_back(gauge.EnableBootCount());
    }
    EXPECT_EQ(byUse, (std::vector<int64_t>{3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3300, 3630}))
        << "missing rows keep the limit 10 and the rate 100";
    EXPECT_EQ(maxima, (std::vector<int64_t>{3300, 3630}));
    EXPECT_EQ(gauge.SkillCounter(), 0);
}

TEST_F(SkillGaugeTest, ConfigurationRowsSetTheLimitAndTheRate) {
    configRows = {{"skill_invocating_limit", 2}, {"skill_point_correction_rate", 500}};
    InitGauge(2);
    Use();
    EXPECT_EQ(gauge.EnableBootCount(), 3000);
    configRows = {{"skill_invocating_limit", 0}, {"skill_point_correction_rate", 0}};
    InitGauge(2);
    Use();
    EXPECT_EQ(gauge.EnableBootCount(), 2000) << "a rate of 0 never grows";
    configRows = {{"skill_invocating_limit", 1}, {"skill_point_correction_rate", 1000000}};
    InitGauge(1000000);
    for (int use = 0; use < 8; ++use) {
        Use();
    }
    EXPECT_EQ(gauge.EnableBootCount(), std::numeric_limits<int64_t>::max())
        << "growth stops at the largest value";
}

TEST_F(SkillGaugeTest, NeedCountZeroIsAlwaysUsableAndInitClearsTheFlags) {
    SkillConductor::SetChainDivide(true);
    SkillConductor::SetIsLoopEffectEnter(true);
    InitGauge(0);
    EXPECT_TRUE(gauge.IsSkillEnable());
    EXPECT_FALSE(SkillConductor::ChainDivide());
    EXPECT_FALSE(SkillConductor::IsLoopEffectEnter());
    EXPECT_EQ(gauge.UseSkillType(), SkillDefine::ESkillType::eDelete);
}

TEST_F(CountersTest, BombAndMemberTalliesCountOnlyTheirKeys) {
    EraseBombConductor bombs;
    bombs.Init();
    EXPECT_EQ(bombs.GetCounterValueTotal(), 0);
    bombs.AddCounter(Bomb::eCoin, 2);
    bombs.AddCounter(Bomb::eScore, 1);
    bombs.AddCounter(Bomb::eNon, 5);
    bombs.AddCounter(Bomb::eMax, 5);
    EXPECT_EQ(bombs.GetCounterValue(Bomb::eCoin), 2);
    EXPECT_EQ(bombs.GetCounterValue(Bomb::eNon), 0);
    EXPECT_EQ(bombs.GetCounterValueTotal(), 3);

    ErasedTypeConductor erased;
    erased.Init({101, 102});
    erased.AddCounter(101, 3);
    erased.AddCounter(999, 3);
    EXPECT_EQ(erased.GetCounterValue(101), 3);
    EXPECT_EQ(erased.GetCounterValue(999), 0);
    EXPECT_EQ(erased.ErasedDictionary(), (std::map<int32_t, int32_t>{{101, 3}, {102, 0}}));

    TreasureBoxCondutor treasure;
    treasure.AddTreasureKibboTotal(1, 7);
    treasure.AddTreasureKibboTotal(1, 7);
    EXPECT_EQ(treasure.TotalTreasureBox(), (std::map<int32_t, int32_t>{{7, 2}}));
    treasure.Init();
    EXPECT_TRUE(treasure.TotalTreasureBox().empty());
}

}  // namespace CounterTests
}  // namespace
