/*
 * Drives the wired display through the seam, or its main UI directly, and checks what each meter
 * shows: the text, the slider, the sprite, the animator's parameters and the sounds. Many tests
 * run a table of inputs over the same parts, so in some of them a row builds on the state the row
 * before left. The showtime tests also step frames, because the total counts up, moves and reaches
 * the main score over time. Some switches are static and outlive a test, so tests that depend on
 * them set them first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/scene/LayoutRect.h"
#include "engine/ui/OpacityGroup.h"
#include "puzzle/stage/counters/SkillConductor.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/UICardSkillValue.h"

namespace {
namespace HudMeters {

using namespace HudTests;
using GameMode = Brevant::Define::GameDefine::GameMode;
using StageType = Brevant::Define::GameDefine::StageType;
using Sound = Brevant::Define::SoundDefine::MainPuzzle;

// Starts each test in a normal stage. A test that needs another game mode sets it afterwards.
class HudMetersTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        main->Init(StageType::Normal);
    }

    // The fever flag sends the points to showtime's own total and leaves the main score alone
    // until that total is handed over.
    void AddFeverScore(uint64_t points) {
        ScenePuzzleView::ScoreParam param;
        param.score = points;
        param.isFever = true;
        seam->CreateScoreDirection(param);
    }

    // Reads the stage of the total's move as the display last wrote it: none, shown or on its way
    // to the score.
    int FeverMove() const { return feverCountAnim->GetInteger("fevermove"); }
};

TEST_F(HudMetersTest, TheTimeShowsWholeSecondsWithTheLastFractionCountedAsASecond) {
    struct Row {
        float rate;
        float fullTime;
        const char* text;
        float slider;
    };
    // Seconds are the rate times the full time: 59.5 of 60 still reads 60 and 0.5 reads 1, yet
    // 0.05 reads 0. From a full time of 999 up, the rate no longer counts: 0.25 of 1,200 would be
    // 300 s, but the gauge stays full and reads 999.
    for (const Row& row : {Row{1.0f, 60.0f, "60", 1.0f},
                           {59.5f / 60.0f, 60.0f, "60", 59.5f / 60.0f},
                           {0.5f / 60.0f, 60.0f, "1", 0.5f / 60.0f},
                           {0.05f / 60.0f, 60.0f, "0", 0.05f / 60.0f},
                           {0.0f, 60.0f, "0", 0.0f},
                           {0.5f, 999.0f, "999", 1.0f},
                           {0.25f, 1'200.0f, "999", 1.0f}}) {
        seam->SetTimerValue(row.rate, row.fullTime);
        EXPECT_EQ(TextOf(timeGauge->_timerText), row.text) << row.rate << " of " << row.fullTime;
        EXPECT_FLOAT_EQ(timeGauge->_timeSlider->NormalizedValue(), row.slider)
            << row.rate << " of " << row.fullTime;
    }
}

TEST_F(HudMetersTest, TheTimeTextIsWrittenOnlyWhenItsWholeSecondChanges) {
    // Exactly 30.0 s reads 31, because a whole second is shown until the time has dropped below
    // it.
    seam->SetTimerValue(0.5f, 60.0f);
    ASSERT_EQ(TextOf(timeGauge->_timerText), "31");
    // Writes a mark into the text from outside. At 0.505 of 60, which is 30.3 s, the number is
    // still 31, so the mark survives. At 29.4 s the number becomes 30 and overwrites it.
    timeGauge->_timerText->SetText("kept");
    seam->SetTimerValue(0.505f, 60.0f);
    EXPECT_EQ(TextOf(timeGauge->_timerText), "kept") << "still 31";
    seam->SetTimerValue(0.49f, 60.0f);
    EXPECT_EQ(TextOf(timeGauge->_timerText), "30");
}

TEST_F(HudMetersTest, TheCountdownShowsOnlyInTheLastFiveSecondsWithOneTickPerNewSecond) {
    struct Row {
        float remaining;
        bool shown;
        const char* text;
        size_t ticks;
    };
    // The rows run in order on one countdown, so the ticks add up. The limit is exclusive: 5.0 s
    // is still hidden and 4.9 s shows 5. A jump over whole seconds, from 3.9 to 1.2, brings one
    // tick and not one for each second skipped.
    std::vector<Row> rows{{6.0f, false, "1", 0}, {5.0f, false, "1", 0}, {4.9f, true, "5", 1},
                          {4.5f, true, "5", 1},  {4.0f, true, "5", 2},  {3.9f, true, "4", 2},
                          {1.2f, true, "2", 3},  {0.5f, true, "1", 4}};
    // At exactly 4.0 s the new second ticks while the number, truncated, still shows 5.
    for (const Row& row : rows) {
        seam->ShowTimeUpLight(row.remaining);
        EXPECT_EQ(countdown->GetSceneObject()->ActiveSelf(), row.shown) << row.remaining << " s left";
        EXPECT_EQ(TextOf(countdown->_countText), row.text) << row.remaining << " s left";
        EXPECT_EQ(sounds.size(), row.ticks) << row.remaining << " s left";
    }
    EXPECT_EQ(countdownAnim->GetInteger("FeverCount"), 1);
    for (Sound sound : sounds) {
        EXPECT_EQ(sound, Sound::SeCountDown);
    }
    // Hiding switches off the component as well as its object.
    seam->HideCountdown();
    EXPECT_FALSE(countdown->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(countdown->Enabled());
}

TEST_F(HudMetersTest, TheFeverMeterFillsTowardsTheLimitOfItsPhase) {
    PuzzleOptions::Current().SetFeverTime(8.0f);
    PuzzleOptions::Current().SetFeverMeaterLimit(125);
    struct Row {
        bool tutorialEnd;
        bool isFever;
        float maximum;
    };
    // Before showtime the limit is the option's 125, or 50 while the tutorial runs. In showtime it
    // is the 8 s of fever time in either case. The value of 4 goes in unscaled each time.
    for (const Row& row :
         {Row{true, false, 125.0f}, {true, true, 8.0f}, {false, false, 50.0f}, {false, true, 8.0f}}) {
        tutorialEnd = row.tutorialEnd;
        seam->UpdateFeverMeater(4.0f, row.isFever);
        EXPECT_EQ(fever->_feverMeater->MaxValue(), row.maximum) << row.tutorialEnd << "," << row.isFever;
        EXPECT_EQ(fever->_feverMeater->Value(), 4.0f);
    }
}

TEST_F(HudMetersTest, ShowtimesTotalReachesTheMainScoreOnlyAfterItsMoveHasEnded) {
    Frame();
    // Switching showtime on lights everything at once. Only the count that follows needs frames.
    seam->SetFeverMode(true);
    EXPECT_TRUE(fever->IsFeverLightOn());
    EXPECT_TRUE(feverMeter->GetBool("fever"));
    EXPECT_TRUE(fever->feverImage->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(feverGauge->Enabled()) << "the gauge's colours run";
    EXPECT_EQ(TextOf(addTime->_timeValueText), "3");
    EXPECT_EQ(FeverMove(), UIFeverScoreCount::MoveShown);
    EXPECT_EQ(TextOf(feverCount->_feverScoreText), "0");
    EXPECT_EQ(main->Calls().Last("SwitchUIColor"), "true");

    AddFeverScore(300);
    // Three frames of 45 make 135. The target of 300 takes seven frames, so the 20 that follow
    // leave some in which nothing is added, and the colour falls back to 0.
    Frames(3);
    EXPECT_EQ(feverCount->CurrentScore(), 135u) << "45 a frame below a gap of 1,000";
    EXPECT_EQ(feverCountAnim->GetInteger("fevercolor"), 1);
    Frames(20);
    EXPECT_EQ(TextOf(feverCount->_feverScoreText), "300");
    EXPECT_EQ(feverCountAnim->GetInteger("fevercolor"), 0) << "a frame that did not count";
    EXPECT_EQ(FeverMove(), UIFeverScoreCount::MoveShown) << "showtime still runs";

    // The light goes out at once, but the total starts its move in the next frame, when it finds
    // showtime over and its count complete.
    seam->SetFeverMode(false);
    EXPECT_FALSE(fever->IsFeverLightOn());
    EXPECT_FALSE(fever->feverImage->GetSceneObject()->ActiveSelf());
    Frame();
    EXPECT_EQ(FeverMove(), UIFeverScoreCount::MoveToScore);
    // The animator has no clip that could finish, so the total waits here for as long as nobody
    // reports the end.
    Frames(5);
    EXPECT_EQ(score->TargetScore(), 0u) << "not before the move has ended";

    // Stands for the animation's end. The next frame passes the 300 on to the main score, clears
    // the total and hides it.
    feverCount->SetMoveAnimEnd();
    Frame();
    EXPECT_EQ(score->TargetScore(), 300u);
    EXPECT_EQ(main->Calls().Last("UpdateScoreCounter"), "300,1") << "as a score of no chain";
    EXPECT_EQ(FeverMove(), UIFeverScoreCount::MoveNone);
    EXPECT_EQ(feverCount->TargetScore(), 0u);
}

TEST_F(HudMetersTest, TheMoveWaitsForEveryScoreStillOnItsWay) {
    seam->SetFeverMode(true);
    // Marks a score as still flying towards the total. The 50 points are counted up within two
    // frames, so through the other 28 of the 30 this mark alone holds the move back.
    main->UpdateFeverScoreApointment(true);
    main->UpdateFeverScoreValue(50);
    seam->SetFeverMode(false);
    Frames(30);
    EXPECT_EQ(FeverMove(), UIFeverScoreCount::MoveShown) << "a score is still flying";
    main->UpdateFeverScoreApointment(false);
    Frame();
    EXPECT_EQ(FeverMove(), UIFeverScoreCount::MoveToScore);
}

TEST_F(HudMetersTest, ANewShowtimeSettlesTheTotalStillPending) {
    std::vector<uint64_t> settled;
    // The function given here stays attached to this showtime's total. The later calls pass none,
    // and the 700 still arrive through it.
    main->ShowFeverLight(true, [&settled](uint64_t total) { settled.push_back(total); });
    AddFeverScore(700);
    main->ShowFeverLight(false, nullptr);
    // No frame has run since the points came in, so the number on screen never reached 700. What
    // is settled is the full target and not the part counted so far.
    main->ShowFeverLight(true, nullptr);
    EXPECT_EQ(settled, std::vector<uint64_t>{700}) << "before its move ended";
    EXPECT_EQ(feverCount->TargetScore(), 0u);
    EXPECT_EQ(TextOf(feverCount->_feverScoreText), "0");
    main->ShowFeverLight(true, nullptr);
    // On, off and on again make three switches of colour. The fourth call finds the light already
    // on and adds none.
    EXPECT_EQ(main->Calls().Count("SwitchUIColor"), 3) << "showing while lit does nothing";
}

TEST_F(HudMetersTest, AMacaronBonusStageCountsShowtimeUnseen) {
    // Set before showtime begins, since the mode decides whether the total is put on show.
    main->SetGameModeType(GameMode::MacaronBonusStage);
    seam->SetFeverMode(true);
    EXPECT_EQ(FeverMove(), UIFeverScoreCount::MoveNone) << "no visible count";
    AddFeverScore(200);
    seam->SetFeverMode(false);
    // Counting 200 at 45 a frame takes five frames, so ten are enough. The hand-over still waits
    // for the end of the move, although nothing was visible.
    Frames(10);
    feverCount->SetMoveAnimEnd();
    Frame();
    EXPECT_EQ(score->TargetScore(), 200u);
}

TEST_F(HudMetersTest, TheFeverLightBreathesInACopyOfItsMaterial) {
    // With a single key a curve has the same value at any time, so the check does not depend on
    // how far the light has run.
    fever->feverLightFadeA.AddKey({0.0f, 0.25f});
    fever->feverLightFadeB.AddKey({0.0f, 0.75f});
    ASSERT_TRUE(fever->FeverMaterial());
    EXPECT_EQ(fever->feverImage->SharedMaterial(), fever->FeverMaterial());
    seam->SetFeverMode(true);
    Frame();
    EXPECT_FLOAT_EQ(fever->FeverMaterial()->GetFloat(UIFever::LightAlphaA), 0.25f);
    EXPECT_FLOAT_EQ(fever->FeverMaterial()->GetFloat(UIFever::LightAlphaB), 0.75f);
}

TEST_F(HudMetersTest, TheColourAnimatorWritesItsCurvesIntoItsOwnMaterial) {
    auto shared = std::make_shared<Engine::Material>();
    // Assigned before the first frame, so that the animator takes its copy from this material.
    feverGauge->targetImage->SetSharedMaterial(shared);
    for (Engine::Curve* curve :
         {&feverGauge->redCurve, &feverGauge->greenCurve, &feverGauge->blueCurve, &feverGauge->alphaCurve}) {
        curve->AddKey({0.0f, 0.5f});
    }
    Frame();
    ASSERT_TRUE(feverGauge->TargetMaterial());
    EXPECT_NE(feverGauge->TargetMaterial(), shared) << "a copy, so other pictures keep theirs";
    const Engine::Color colour = feverGauge->TargetMaterial()->GetColor("_TintColor");
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    // The shared material has not even gained the property, which shows that the write went to the
    // copy alone.
    EXPECT_FALSE(shared->HasProperty("_TintColor"));
}

TEST_F(HudMetersTest, TheSkillMeterFillsAndItsButtonShowsWhenItIsReady) {
    struct Row {
        float value;
        int64_t maximum;
        float normalized;
        bool ready;
    };
    SkillConductor::SetIsSkillBtnUseEnable(true);
    // The share is kept between 0 and 1: 150 of 100 gives 1 and -5 gives 0. A maximum of 0 counts
    // as full and ready, so no division by zero shows up in the slider.
    for (const Row& row : {Row{30.0f, 100, 0.3f, false},
                           {100.0f, 100, 1.0f, true},
                           {150.0f, 100, 1.0f, true},
                           {-5.0f, 100, 0.0f, false},
                           {0.0f, 0, 1.0f, true}}) {
        seam->UpdateSkillMeater(row.value, row.maximum);
        EXPECT_FLOAT_EQ(skillMeter->skillMeater->NormalizedValue(), row.normalized)
            << row.value << "/" << row.maximum;
        EXPECT_EQ(skillMeter->skillBtnAnim->GetInteger("skill_max"), row.ready ? 1 : 0) << row.value;
        // Ready shows the sprite 30 wide at full brightness, unready the one 31 wide with its red
        // at half.
        EXPECT_EQ(SizeOf(skillMeter->skillBtnImage->GetSprite()), row.ready ? 30.0f : 31.0f) << row.value;
        EXPECT_EQ(skillMeter->skillBtnImage->GetColor().r, row.ready ? 1.0f : 0.5f) << row.value;
    }
}

TEST_F(HudMetersTest, AHeldBackSkillButtonLooksUnreadyExceptInTheTutorial) {
    SkillConductor::SetIsSkillBtnUseEnable(false);
    // The meter is full, so the switch is the only reason for the button to look unready.
    seam->UpdateSkillMeater(100.0f, 100);
    EXPECT_EQ(skillMeter->skillBtnAnim->GetInteger("skill_max"), 0);
    tutorialEnd = false;
    seam->UpdateSkillMeater(100.0f, 100);
    EXPECT_EQ(skillMeter->skillBtnAnim->GetInteger("skill_max"), 1) << "the tutorial shows it ready";
    // The switch is static and would otherwise stay off for the tests that run later.
    SkillConductor::SetIsSkillBtnUseEnable(true);
}

TEST_F(HudMetersTest, TheSpecialSkillMeterFollowsItsCoolDownAndTheLeaderFaceComesToTheButton) {
    SkillConductor::SetIsSkillBtnUseEnable(true);
    seam->UpdateSpSkillTimer(15.0f, 30.0f);
    EXPECT_FLOAT_EQ(specialMeter->skillMeater->NormalizedValue(), 0.5f);
    // The button follows its own signal and not the slider, which still stands at half here.
    seam->SetIsSpSkillButtonEnable(true);
    EXPECT_EQ(specialMeter->skillBtnAnim->GetInteger("skill_max"), 1);
    seam->SetLeaderTypeSprite(101);
    EXPECT_EQ(SizeOf(skillMeter->skillCharImage->GetSprite()), 101.0f);
    // One request for one face, and it goes to the normal skill's button.
    EXPECT_EQ(faceRequests, std::vector<int32_t>{101});
}

TEST_F(HudMetersTest, ACardSkillReadoutShowsItsFormatInAFrameThatWidensWithTheValue) {
    StageServices::Links links;
    int32_t lookups = 0;
    // Any other key comes back unchanged. The counter shows how often the catalog is really asked.
    links.catalogText = [&lookups](std::string_view key) {
        ++lookups;
        return key == "CardSkill_Score" ? std::string("+{0}点") : std::string(key);
    };
    // Replaces all links of the fixture, so the sounds and the tutorial flag are not connected in
    // this test.
    StageServices::Bind(links);
    Engine::SceneObject* root = Engine::SceneObject::Create("Readout");
    auto* readout = root->AddComponent<UICardSkillValue>();
    readout->canvasGroup = root->AddComponent<Engine::OpacityGroup>();
    readout->objectRoot = root->AddComponent<Engine::LayoutRect>();
    readout->objectRoot->SetSize(40.0f, 30.0f);
    readout->label = Part<Engine::TextWidget>("Text", root);
    Engine::TextStyle style = readout->label->Style();
    style.size = 20;
    readout->label->SetStyle(style);
    readout->valueFormatLabel = "CardSkill_Score";

    // Has to come before the first play, because the frame's width of 40 is taken here as the base
    // for all later ones.
    readout->Hide();
    EXPECT_EQ(readout->canvasGroup->Alpha(), 0.0f);
    struct Row {
        const char* value;
        const char* text;
        float width;
    };
    // Only the characters of the value widen the frame, not those the format adds: 40 + 3 × 20 =
    // 100 for 500, and 40 + 2 × 20 = 80 for 12. The narrower second row shows that each play
    // starts from 40 again and not from the last width.
    for (const Row& row : {Row{"500", "+500点", 100.0f}, {"12", "+12点", 80.0f}, {"1.5", "+1.5点", 100.0f}}) {
        readout->PlayValue(row.value);
        EXPECT_EQ(TextOf(readout->label), row.text);
        EXPECT_EQ(readout->objectRoot->Size().x, row.width)
            << "the size at Hide and one font size a character";
        EXPECT_EQ(readout->objectRoot->Size().y, 30.0f);
        EXPECT_EQ(readout->canvasGroup->Alpha(), 1.0f);
    }
    EXPECT_EQ(lookups, 1) << "the format is looked up once";
}

}  // namespace HudMeters
}  // namespace
