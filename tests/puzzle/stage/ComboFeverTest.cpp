#include <gtest/gtest.h>

#include <vector>

#include "puzzle/stage/StageFixture.h"
#include "puzzle/stage/counters/ComboConductor.h"
#include "puzzle/stage/counters/FeverConductor.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace {
namespace ComboFeverTests {

using namespace Brevant::Scenes::Puzzle;
using StageTests::Sound;
using Option = FeverConductor::AddMethodOption;

class ComboTest : public StageTests::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        combo.Init([this](int32_t value) { reported.push_back(value); },
                   [this](const MissionMng::stMissionEventParam& event) { missions.push_back(event); });
        ComboConductor::SetIsEnableAddCounter(true);
    }

    ComboConductor combo;
    std::vector<int32_t> reported;
    std::vector<MissionMng::stMissionEventParam> missions;
};

TEST_F(ComboTest, WindowShrinksByTheTensOfTheCombo) {
    struct Case {
        int32_t combo;
        float window;
    };
    for (const float rate : {1.0f, 1.5f}) {
        AppData::SetComboTimeRiseRate(rate);
        for (const Case c : {Case{0, 4.0f}, Case{9, 4.0f}, Case{10, 3.8f}, Case{99, 2.2f}, Case{100, 2.0f}}) {
            combo.ResetComboCount();
            combo.AddCombCount(c.combo);
            combo.ResetComboTimer();
            EXPECT_FLOAT_EQ(combo.TimerMax(), c.window * rate) << c.combo << " at " << rate;
            EXPECT_FLOAT_EQ(combo.TimerPastRate(), 1.0f);
        }
    }
}

TEST_F(ComboTest, CountsUpReportsAndRunsOutOnTheFrameClock) {
    EXPECT_EQ(reported, std::vector<int32_t>{0}) << "Init reports the empty combo";
    combo.AddCombCount(1);
    combo.AddCombCount(2);
    combo.ResetComboCount();
    combo.AddCombCount(1);
    EXPECT_EQ(combo.ComboCount(), 1);
    EXPECT_EQ(combo.MaxComboCount(), 3);
    EXPECT_EQ(reported, (std::vector<int32_t>{0, 1, 3, 0, 1}));
    combo.ResetComboTimer();
    Frames(1, 2.0f);
    EXPECT_FALSE(combo.UpdateTimer(FrameTime::Current().delta));
    Frames(1, 2.0f);
    EXPECT_FALSE(combo.UpdateTimer(FrameTime::Current().delta));
    EXPECT_TRUE(combo.IsTimerEnd());
    EXPECT_TRUE(combo.UpdateTimer(FrameTime::Current().delta));
}

TEST_F(ComboTest, ClosedGateStopsAdditionsButNotBonusPayouts) {
    ComboConductor::RegisterRiseValue(1, 1500);
    combo.AddCombCount(8);
    ComboConductor::SetIsEnableAddCounter(false);
    combo.AddCombCount(5);
    EXPECT_EQ(combo.ComboCount(), 8);
    EXPECT_EQ(ComboConductor::GetRiseValue(1)->comboCount, 8);
    combo.AddBonusCombo(1);
    EXPECT_EQ(combo.ComboCount(), 12) << "1500 per mille of 8 adds 4";
    ASSERT_EQ(missions.size(), 1u);
    EXPECT_EQ(missions[0].type, MissionBase::EActionType::Combo);
    EXPECT_EQ(missions[0].value, 12u);
    EXPECT_EQ(missions[0].blockId, -1);
    EXPECT_EQ(missions[0].bombType, BlockItem::E_BombType::eMax);
    combo.AddBonusCombo(1);
    EXPECT_EQ(combo.ComboCount(), 12) << "a paid bonus is retired";
}

TEST_F(ComboTest, BonusRatesAndRegistrations) {
    struct Case {
        int32_t rate, counted, added;
    };
    for (const Case c : {Case{1000, 6, 0}, Case{2000, 6, 6}, Case{1500, 8, 4}, Case{0, 6, 0}}) {
        combo.ResetComboCount();
        ComboConductor::RegisterRiseValue(2, c.rate);
        combo.AddCombCount(c.counted);
        combo.AddBonusCombo(2);
        EXPECT_EQ(combo.ComboCount(), c.counted + c.added) << c.rate;
    }
    ComboConductor::RegisterRiseValue(3, 2000);
    combo.AddCombCount(4);
    ComboConductor::RegisterRiseValue(3, 3000);
    EXPECT_EQ(ComboConductor::GetRiseValue(3)->comboCount, 0) << "registering again restarts the count";
    combo.Dispose();
    ComboConductor::RegisterRiseValue(4, 2000);
    EXPECT_FALSE(ComboConductor::GetRiseValue(4).has_value()) << "no table after Dispose";
}

class FeverTest : public StageTests::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        fever.Init(42, 20001201,
                   [this](const std::string& bank, Sound::VoiceCuePreset cue, AnimStateReset::EMessageType,
                          int32_t) { voices.emplace_back(bank, cue); });
        fever.OnEnterFever = [this] { ++entered; };
        fever.OnEndFever = [this] { ++ended; };
        FeverConductor::SetIsEnableAddGuage(true);
    }

    FeverConductor fever;
    std::vector<std::pair<std::string, Sound::VoiceCuePreset>> voices;
    int entered = 0;
    int ended = 0;
};

TEST_F(FeverTest, AdditionsCountHundredthsUpToTheLimit) {
    fever.AddFeverCounter(1, Option::None);
    EXPECT_FLOAT_EQ(fever.FeverCount(), 1.0f);
    AppData::SetFeverRiseRate(1.5f);
    fever.AddFeverCounter(1, Option::EffectivePassiveSkill);
    EXPECT_FLOAT_EQ(fever.FeverCount(), 2.5f);
    fever.AddFeverCounter(1, Option::None);
    EXPECT_FLOAT_EQ(fever.FeverCount(), 3.5f) << "without the rate bit the rate is not applied";
    fever.AddFeverCounter(1000, Option::None);
    EXPECT_FLOAT_EQ(fever.FeverCount(), 125.0f);
    FeverConductor::SetIsEnableAddGuage(false);
    fever.ForcedFever();
    fever.EndFever();
    fever.AddFeverCounter(5, Option::None);
    EXPECT_EQ(fever.FeverCount(), 0.0f);
}

TEST_F(FeverTest, FullMeterEntersShowtimeWithItsSoundsAndVoice) {
    fever.AddFeverCounter(124, Option::None);
    EXPECT_FALSE(fever.IsFeverEnter());
    fever.AddFeverCounter(1, Option::None);
    EXPECT_TRUE(fever.IsFeverEnter());
    EXPECT_FALSE(fever.IsFeverEnter()) << "already running";
    EXPECT_TRUE(fever.IsFever());
    EXPECT_EQ(fever.TotalFeverCount(), 1);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(presets, std::vector<Sound::MainPuzzle>{Sound::MainPuzzle::SeShowtime});
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].first, "voice/Member20001201.acb");
    EXPECT_EQ(voices[0].second, Sound::VoiceCuePreset::CvShowtime);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0], std::make_pair(42, Sound::PuzzleBGMType::BgmPuzzleShowtime));
    EXPECT_FLOAT_EQ(fever.FeverCount(), 125.0f) << "the meter stays full in showtime";
}

TEST_F(FeverTest, TutorialThresholdHoldsOnlyUntilTheTutorialHasEnded) {
    fever.AddFeverCounter(50, Option::None);
    EXPECT_FALSE(fever.IsFeverEnter());
    tutorialEnded = false;
    EXPECT_TRUE(fever.IsFeverEnter());
}

TEST_F(FeverTest, MeterDecaysAPointAnIntervalAndStopsAtZero) {
    fever.AddFeverCounter(3, Option::None);
    for (const float expected : {2.0f, 1.0f, 0.0f, 0.0f}) {
        for (int frame = 0; frame < 3; ++frame) {
            Frames(1, 1.0f);
            fever.UpdateFeverSubTimer(FrameTime::Current().delta);
        }
        EXPECT_FLOAT_EQ(fever.FeverCount(), expected);
    }
}

TEST_F(FeverTest, ShowtimeGaugeBonusFillsTheMeterOrLengthensShowtime) {
    fever.AddShowtimeGauge(100);
    EXPECT_FLOAT_EQ(fever.FeverCount(), 12.0f) << "100 per mille of 125, truncated";
    FeverConductor::SetIsEnableAddGuage(false);
    fever.AddShowtimeGauge(100);
    EXPECT_FLOAT_EQ(fever.FeverCount(), 12.0f) << "outside showtime the gate applies";
    fever.ForcedFever();
    Frames(1, 5.0f);
    fever.UpdateFeverTimer(FrameTime::Current().delta);
    fever.AddShowtimeGauge(100);
    EXPECT_FLOAT_EQ(fever.TimerPastRate(), 0.6f) << "5 s of 10 left, plus 1 s";
}

TEST_F(FeverTest, ForcedShowtimeRestartsOrEntersFromEmpty) {
    fever.ForcedFever();
    EXPECT_TRUE(fever.IsFever());
    EXPECT_TRUE(fever.IsForceFever());
    EXPECT_EQ(presets.size(), 1u);
    fever.SetIsForceFever(false);
    Frames(1, 4.0f);
    fever.UpdateFeverTimer(FrameTime::Current().delta);
    fever.ForcedFever();
    EXPECT_FLOAT_EQ(fever.TimerPastRate(), 1.0f) << "restarted at full length";
    EXPECT_EQ(fever.TotalFeverCount(), 2);
    EXPECT_FALSE(fever.IsForceFever());
    EXPECT_EQ(presets.size(), 1u) << "a restart plays nothing";
}

TEST_F(FeverTest, EndOfShowtimeEmptiesTheMeterAndPlainLengthComesBack) {
    fever.ForcedFever();
    fever.AddShowtimeGauge(500);
    bool endedNow = false;
    int frames = 0;
    while (!endedNow && frames < 100) {
        Frames(1, 1.0f);
        endedNow = fever.UpdateFeverTimer(FrameTime::Current().delta);
        ++frames;
    }
    EXPECT_EQ(frames, 16) << "15 s of showtime, reported the step after";
    EXPECT_FALSE(fever.IsFever());
    EXPECT_EQ(fever.FeverCount(), 0.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(music.back(), std::make_pair(42, Sound::PuzzleBGMType::BgmPuzzleLoop));
    fever.ForcedFever();
    for (int i = 0; i < 11; ++i) {
        Frames(1, 1.0f);
        endedNow = fever.UpdateFeverTimer(FrameTime::Current().delta);
    }
    EXPECT_TRUE(endedNow) << "the next showtime has the plain 10 s";
}

}  // namespace ComboFeverTests
}  // namespace
