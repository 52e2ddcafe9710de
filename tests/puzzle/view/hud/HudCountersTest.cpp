/*
 * Tests the HUD's score, combo and gold counters: the numbers they show, the backdrop behind the
 * score, and the voice cues they ask for. Values enter through seam, which sets a target; Frame
 * then moves the shown score or gold towards it until the counter disables itself. Requested cues
 * pile up in the view and are compared as one ordered list, so a cue that is repeated or out of
 * order fails the test. The leader's level decides at Init which counters may speak.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "puzzle/stage/modifiers/AppData.h"

namespace {
namespace HudCounters {

using namespace HudTests;
using GameMode = Brevant::Define::GameDefine::GameMode;
using StageType = Brevant::Define::GameDefine::StageType;

class HudCountersTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // Init follows the base set-up because it works on the HUD built there. Tests that change
        // the leader's level call it again, since the voice permissions are settled at that point.
        main->Init(StageType::Normal);
    }

    // The default of 3 erased pieces is chain level 0, which leaves the backdrop picture alone.
    void AddScore(uint64_t points, int32_t erased = 3) {
        ScenePuzzleView::ScoreParam param;
        param.score = points;
        param.delCount = erased;
        seam->CreateScoreDirection(param);
    }

    // The displayed score after each frame until the counter stops itself.
    std::vector<uint64_t> CountUp() {
        std::vector<uint64_t> shown;
        // The cap of 100 frames ends the loop even if the counter never stops. A very large gap
        // can reach the cap before the target; 123,456 needs only 56 frames.
        while (score->Enabled() && shown.size() < 100) {
            Frame();
            shown.push_back(score->CurrentScore());
        }
        return shown;
    }
};

TEST(HudCounterSteps, TheScoreStepShrinksAtEachSideOfItsGapBorders) {
    struct Row {
        uint64_t gap;
        uint64_t step;
    };
    // Rows come in pairs around a border: a gap of 10,000 still steps by 4,555, while 9,999 drops
    // to 455. Even a gap of 1 gets a step of 45, so the counter has to hold the result at its
    // target.
    for (const Row& row : {Row{100'000, 45'555},
                           {99'999, 4'555},
                           {10'000, 4'555},
                           {9'999, 455},
                           {1'000, 455},
                           {999, 45},
                           {1, 45}}) {
        EXPECT_EQ(UIScore::StepFor(row.gap), row.step) << "gap " << row.gap;
    }
}

TEST(HudCounterSteps, TheShowtimeScoreStepShrinksAtEachSideOfItsGapBorders) {
    struct Row {
        uint64_t gap;
        uint64_t step;
    };
    // From 100 up to 10,000 the steps match those of UIScore. Below 100 they drop to 5, where
    // UIScore keeps 45.
    for (const Row& row : {Row{99, 5}, {100, 45}, {999, 45}, {1'000, 455}, {9'999, 455}, {10'000, 4'555}}) {
        EXPECT_EQ(UIFeverScoreCount::StepFor(row.gap), row.step) << "gap " << row.gap;
    }
}

TEST_F(HudCountersTest, TenPointsFromZeroAreShownInOneFrameAndTheCounterStopsItself) {
    EXPECT_EQ(TextOf(score->_scoreText), "0");
    EXPECT_FALSE(score->Enabled()) << "nothing to count after Init";
    AddScore(10);
    EXPECT_TRUE(score->Enabled());
    // A single entry also shows that the counter switched itself off in the very frame that
    // reached the target.
    EXPECT_EQ(CountUp(), std::vector<uint64_t>{10}) << "one step of 45, held at the target";
    EXPECT_EQ(TextOf(score->_scoreText), "10");
    EXPECT_FALSE(score->Enabled());
}

TEST_F(HudCountersTest, ALargeGapClimbsInShrinkingStepsAndMeetsItsTargetExactly) {
    AddScore(123'456);
    const std::vector<uint64_t> shown = CountUp();
    std::vector<uint64_t> steps;
    uint64_t before = 0;
    // The step is chosen anew from the gap that is left. After the stages listed below, the gap
    // stands at 77,901, 9,576, 931 and 31, and the last step is cut to that 31.
    for (uint64_t value : shown) {
        steps.push_back(value - before);
        before = value;
    }
    // 123,456 of gap: one step of 45,555, fifteen of 4,555, nineteen of 455, twenty of 45, then the rest.
    std::vector<uint64_t> expected{45'555};
    expected.insert(expected.end(), 15, 4'555);
    expected.insert(expected.end(), 19, 455);
    expected.insert(expected.end(), 20, 45);
    expected.push_back(31);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(TextOf(score->_scoreText), "123,456");
    EXPECT_FALSE(score->Enabled()) << "off at the target";
    EXPECT_FALSE(score->imageScoreBg->Enabled()) << "the chain backdrop goes with the count";
}

TEST_F(HudCountersTest, TheChainBackdropFollowsTheErasedCountWithinItsPictures) {
    // Levels from 2, 5, 8, 11, 15 and 20 pieces.
    struct Row {
        int32_t erased;
        float picture;
    };
    // Levels count from 0, so 8 pieces is level 2 and shows the picture of size 12. There is
    // nothing above level 5, so 40 pieces looks the same as 20.
    for (const Row& row : {Row{8, 12.0f}, {11, 13.0f}, {15, 14.0f}, {40, 15.0f}}) {
        AddScore(100, row.erased);
        EXPECT_EQ(SizeOf(score->imageScoreBg->GetSprite()), row.picture) << row.erased << " pieces";
        EXPECT_TRUE(score->imageScoreBg->Enabled());
    }
    AddScore(100, 7);
    EXPECT_EQ(SizeOf(score->imageScoreBg->GetSprite()), 15.0f) << "below level 2 the backdrop stays";
    // Four pictures leave indices 0 to 3. Fifteen pieces is level 4, so the lookup must be skipped
    // instead of reading past the end.
    score->spriteBg.resize(4);
    AddScore(100, 15);
    EXPECT_EQ(SizeOf(score->imageScoreBg->GetSprite()), 15.0f)
        << "a level past the pictures leaves the backdrop";
}

TEST_F(HudCountersTest, TheLeadersLevelOpensTheComboGoldAndScoreVoices) {
    struct Row {
        int32_t level;
        bool combo;
        bool gold;
        bool score;
    };
    // Each voice is tested just below its level and at it: 5 for combo, 10 for gold, 15 for score.
    for (const Row& row : {Row{4, false, false, false},
                           {5, true, false, false},
                           {9, true, false, false},
                           {10, true, true, false},
                           {14, true, true, false},
                           {15, true, true, true}}) {
        SetLeaderLevel(row.level);
        main->Init(StageType::Normal);
        EXPECT_EQ(combo->isOpenCv, row.combo) << "level " << row.level;
        EXPECT_EQ(coin->isOpenCv, row.gold) << "level " << row.level;
        EXPECT_EQ(score->isOpenCv, row.score) << "level " << row.level;
    }
    // The leader is still at level 15 from the last row, so only the viewer mode can be closing
    // the voices.
    AppData::SetIsSkillViewerMode(true);
    main->Init(StageType::Normal);
    AppData::SetIsSkillViewerMode(false);
    EXPECT_FALSE(combo->isOpenCv || coin->isOpenCv || score->isOpenCv) << "never in the skill viewer";
}

TEST_F(HudCountersTest, TheComboWalksItsCuesOnceAndItsLoopOncePerNewHundred) {
    // Fourteen values give seven cues. Values such as 12 or 401 pass no new milestone and stay
    // silent.
    for (int32_t value : {3, 10, 12, 49, 50, 100, 150, 200, 299, 300, 350, 400, 401, 500}) {
        seam->UpdateComboCount(value);
    }
    EXPECT_EQ(Voices(), (std::vector<Cue>{Cue::CvComboA, Cue::CvComboB, Cue::CvComboC, Cue::CvComboD,
                                          Cue::CvComboE, Cue::CvComboLoop, Cue::CvComboLoop}));
    for (const auto& played : view->Played()) {
        EXPECT_EQ(played.voiceBank, "voice/Member00000101.acb");
        EXPECT_EQ(played.message, AnimStateReset::EMessageType::eCombo);
        EXPECT_EQ(played.memberId, 0) << "the leader";
    }
    EXPECT_EQ(TextOf(combo->_comboText), "500");
    seam->UpdateComboCount(0);
    EXPECT_FALSE(combo->_comboText->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(combo->_comboLabel->GetSceneObject()->ActiveSelf());
    // The broken combo hides the text but does not rewind the cues, so reaching 10 again shows the
    // number without a voice.
    seam->UpdateComboCount(10);
    EXPECT_TRUE(combo->_comboText->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(view->Played().size(), 7u) << "the milestones do not play again";
}

TEST_F(HudCountersTest, TheComboIsNotShownInAMacaronBonusStage) {
    main->SetGameModeType(GameMode::MacaronBonusStage);
    seam->UpdateComboCount(12);
    EXPECT_FALSE(combo->_comboText->GetSceneObject()->ActiveSelf());
    // The count itself is ignored in this mode, not just hidden, so it remains 0.
    EXPECT_EQ(combo->currentCombo, 0);
}

TEST_F(HudCountersTest, TheGoldWalksItsCuesByTheTargetAndLoopsOncePerNewFiveHundred) {
    // The values are additions, not totals. No frame runs in this loop, so the cues can only come
    // from the target and not from the number on show.
    for (int32_t coins : {50, 50, 200, 150, 50, 500, 400, 100, 1}) {
        seam->UpdateCoins(coins);
    }
    // Targets 50, 100, 300, 450, 500, 1000, 1400, 1500, 1501.
    EXPECT_EQ(Voices(),
              (std::vector<Cue>{Cue::CvGoldA, Cue::CvGoldB, Cue::CvGoldC, Cue::CvGoldD, Cue::CvGoldLoop}));
    for (const auto& played : view->Played()) {
        EXPECT_EQ(played.message, AnimStateReset::EMessageType::eGold);
    }
}

TEST_F(HudCountersTest, TwelveHundredCoinsAtOnceSpeakTheLoopAndCountOneAFrame) {
    seam->UpdateCoins(1'200);
    EXPECT_EQ(Voices(), std::vector<Cue>{Cue::CvGoldLoop}) << "the last cue was not the third gold cue";
    int32_t frames = 0;
    // Gold climbs by one coin a frame whatever the gap, so the exact frame count matters; 2,000
    // only bounds the loop.
    while (coin->Enabled() && frames < 2'000) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 1'200);
    EXPECT_EQ(TextOf(coin->_coinText), "1,200");
    seam->UpdateCoins(0);
    EXPECT_FALSE(coin->Enabled()) << "nothing new to count";
}

TEST_F(HudCountersTest, TheScoreVoiceFollowsTheShownScoreNotTheTarget) {
    // The voice is chosen when points arrive, from the score shown at that moment. This call sees
    // 0, and the next AddScore sees 150,000.
    AddScore(150'000);
    EXPECT_TRUE(Voices().empty()) << "0 was shown when the points came";
    CountUp();
    AddScore(10);
    EXPECT_EQ(Voices(), std::vector<Cue>{Cue::CvScoreA});
    AddScore(10);
    EXPECT_EQ(Voices().size(), 1u) << "the same milestone once";
    AddScore(3'400'000);
    // From 150,000 the gap is 3,400,020, and the 100-frame cap ends the count 720 short, at
    // 3,549,300. That is already past 3,000,000, so the next points bring CvScoreE.
    CountUp();
    AddScore(1);
    AddScore(900'000);
    CountUp();
    AddScore(1);
    // The shown score has passed 4,000,000, so the call before this one spoke CvScoreLoopA. This
    // one is in the same million and adds nothing.
    AddScore(1);
    EXPECT_EQ(Voices(), (std::vector<Cue>{Cue::CvScoreA, Cue::CvScoreE, Cue::CvScoreLoopA}))
        << "from 3,000,000 one loop voice per new million";
    for (const auto& played : view->Played()) {
        EXPECT_EQ(played.message, AnimStateReset::EMessageType::eScore);
    }
}

TEST_F(HudCountersTest, BelowLevelFifteenTheScoreStaysSilent) {
    SetLeaderLevel(10);
    main->Init(StageType::Normal);
    // Enough to pass the first score milestone, since 150,000 already spoke at a higher level; the
    // silence therefore comes from the leader's level.
    AddScore(200'000);
    CountUp();
    AddScore(10);
    // Level 10 does allow the combo voice. Its cue shows that voices work here and that only the
    // score is held back.
    seam->UpdateComboCount(10);
    EXPECT_EQ(Voices(), std::vector<Cue>{Cue::CvComboA});
}

}  // namespace HudCounters
}  // namespace
