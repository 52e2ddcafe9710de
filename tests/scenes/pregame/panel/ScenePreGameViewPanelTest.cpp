#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "foundation/time/ServerTime.h"
#include "scenes/pregame/panel/PanelFixture.h"
#include "scenes/pregame/panel/PreGameBg.h"
#include "scenes/pregame/panel/StageBgView.h"

namespace {
namespace ScenePreGameViewPanelTests {

using namespace PanelTests;
using Brevant::App::PreGame::PreGameBg;
using Brevant::App::PreGame::StageBgView;

class ScenePreGameViewPanelTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        view->textModeMission = part("ModeText")->AddComponent<Engine::TextWidget>();
        view->modeMusicMission = part("ModeMusic");
        view->modeSecretMission = part("ModeSecret");
        view->modeExtraMission = part("ModeExtra");
        view->objChanceTimeBlock = part("ChanceTime");
        view->textChanceTimeCount = part("ChanceCount")->AddComponent<Engine::TextWidget>();
        view->followerBoostText = part("BoostText")->AddComponent<Engine::TextWidget>();
        view->BoostOn = part("BoostOn");
        view->BoostOff = part("BoostOff");
        view->BoostUpObject = part("BoostUp");
    }
    std::vector<bool> labels() const {
        return {view->modeMusicMission->ActiveSelf(), view->modeSecretMission->ActiveSelf(),
                view->modeExtraMission->ActiveSelf()};
    }
};

TEST_F(ScenePreGameViewPanelTest, TheModeLabelFollowsTheModeAndOtherModesKeepItsText) {
    struct Case {
        const char* name;
        bool isSecret;
        Mode mode;
        const char* text;
        std::vector<bool> shown;  // stage, secret, extra
    };
    const std::vector<Case> cases{
        {"mission", false, Mode::Mission, "ステージミッション", {true, false, false}},
        {"secret", true, Mode::Secret, "シークレットミッション", {false, true, false}},
        {"extra", false, Mode::Extra, "エクストラミッション", {false, false, true}},
        // A secret view in extra mode shows the secret label only.
        {"secret in extra", true, Mode::Extra, "エクストラミッション", {false, true, false}},
        {"score attack", false, Mode::ScoreAttack, "before", {true, false, false}},
        {"macaron", false, Mode::Macaron, "before", {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->textModeMission->SetText("before");
        view->SetMissionMode(c.isSecret, c.mode);
        EXPECT_EQ(view->textModeMission->Text(), c.text);
        EXPECT_EQ(labels(), c.shown);
    }
}

TEST_F(ScenePreGameViewPanelTest, TheChanceTimeShowsItsMinutesAndHidesWithinAFrameOfItsEnd) {
    const Solvane::DateTime now{2026, 3, 15, 12, 0, 0, Solvane::DateTimeKind::Utc};
    Solvane::Http::Util::ServerTime::SetNow(now);
    ScenePreGameView::ClassDataChanceTime chance;
    chance.isChance = true;
    chance.EndTime = now.AddMinutes(75);
    view->SetUIChanceTime(chance);
    EXPECT_TRUE(view->objChanceTimeBlock->ActiveSelf());
    // 1 hour 15 minutes: the minutes component alone.
    EXPECT_EQ(view->textChanceTimeCount->Text(), "15分");

    Solvane::Http::Util::ServerTime::SetNow(chance.EndTime);
    Frames(1);
    EXPECT_FALSE(view->objChanceTimeBlock->ActiveSelf());
    Solvane::Http::Util::ServerTime::SetNow(chance.EndTime.AddMinutes(1));
    view->SetActiveChanceTime(true);
    Frames(3);
    EXPECT_FALSE(view->objChanceTimeBlock->ActiveSelf());
}

TEST_F(ScenePreGameViewPanelTest, AHiddenButtonsAnimationCallsBackAtOnce) {
    view->startButton->GetSceneObject()->SetActive(false);
    view->challengeButton->GetSceneObject()->SetActive(false);
    int ended = 0;
    view->StartBtnAnim(true, [&] { ++ended; });
    view->StartChallengeBtnAnim(false, [&] { ++ended; });
    EXPECT_EQ(ended, 2);
}

TEST_F(ScenePreGameViewPanelTest, TheCheeringBoostShowsItsRateAndTheOffIconAtZero) {
    struct Case {
        std::int32_t rate;
        bool on;
        const char* text;
    };
    for (const Case c : {Case{0, false, "応援ブースト 0%"}, Case{25, true, "応援ブースト 25%"}}) {
        SCOPED_TRACE(c.rate);
        view->SetFollowerBoostText(c.rate);
        EXPECT_EQ(view->followerBoostText->Text(), c.text);
        EXPECT_EQ(view->BoostOn->ActiveSelf(), c.on);
        EXPECT_EQ(view->BoostUpObject->ActiveSelf(), c.on);
        EXPECT_EQ(view->BoostOff->ActiveSelf(), !c.on);
    }
}

TEST_F(ScenePreGameViewPanelTest, TheViewForwardsToTheMissionPanelAndJumpsAtOnceWithoutAField) {
    stageCleared(40);
    view->DispayTop(music, false, Mode::Mission, StageType::Normal);
    EXPECT_EQ(view->SelectIndex(), 40);
    EXPECT_EQ(view->textModeMission->Text(), "ステージミッション");
    bool jumped = false;
    panel->missionFieldView = nullptr;
    view->JumpMission(3, [&] { jumped = true; });
    EXPECT_TRUE(jumped);
}

// A background view whose loads answer from a list: each asks for (id, secret) and gets a background
// with its two layers, or nothing when `missing`.
class StageBgViewTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        bg = Engine::SceneObject::Create("StageBgView")->AddComponent<StageBgView>();
        bg->loadBg = [this](std::int32_t id, bool secret, StageBgView::OnLoad onLoad) {
            asked.push_back(std::to_string(id) + (secret ? "_s" : ""));
            onLoad(
                missing ? nullptr : std::make_shared<Engine::Template>("bg", [](Engine::SceneObject& root) {
                    auto* made = root.AddComponent<PreGameBg>();
                    made->frontBgRoot =
                        Engine::SceneObject::Create("Front", root.GetTransform())->GetTransform();
                    made->middleBgRoot =
                        Engine::SceneObject::Create("Middle", root.GetTransform())->GetTransform();
                }));
        };
    }
    StageBgView* bg = nullptr;
    std::vector<std::string> asked;
    bool missing = false;
};

TEST_F(StageBgViewTest, TheSecretSwitchAlwaysEndsSoTheCurtainNeverStaysShut) {
    int ended = 0;
    // Before any background there is nothing to switch, and the caller still hears the end.
    bg->ChangeMissionBg(true, [&] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(asked.empty());

    bg->CreateBg(kStage);
    bg->CreateBg(kStage + 1);
    ASSERT_TRUE(bg->bgObject);
    bg->ChangeMissionBg(true, [&] { ++ended; });
    EXPECT_EQ(ended, 2);
    missing = true;
    bg->ChangeMissionBg(false, [&] { ++ended; });
    EXPECT_EQ(ended, 3);
    EXPECT_FALSE(bg->bgObject);
    EXPECT_EQ(asked, (std::vector<std::string>{"20001001", "20001001_s", "20001001"}));
}

TEST_F(StageBgViewTest, TheFieldLoadsAndTurnsTheBackgroundItHolds) {
    bg->BindField(*field->view);
    field->view->CreateBg(kStage, StageType::Normal);
    ASSERT_TRUE(bg->bgObject);
    EXPECT_EQ(field->view->bgFront.Get(), bg->bgObject->frontBgRoot.Get());
    bg->RotationFrontBg(30.0f);
    bg->RotationFrontBg(45.0f);
    bg->RotationMiddleBg(-10.0f);
    EXPECT_FLOAT_EQ(bg->bgObject->frontBgRoot->LocalEulerAngles().z, 45.0f);
    EXPECT_FLOAT_EQ(bg->bgObject->middleBgRoot->LocalEulerAngles().z, 350.0f);
}

}  // namespace ScenePreGameViewPanelTests
}  // namespace
