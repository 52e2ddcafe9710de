/*
 * Opens the pre-game scene from home or as a score attack and checks what the panel, the mission
 * field and the team stage then show. Data that an opening depends on is seeded before it; the
 * scene is then driven by taps, injected touches or direct calls. Changes take frames to show, so
 * a test waits on a condition or steps a fixed number of frames before it reads a result. Mission
 * ids are one higher than the panel's zero-based index, and several checks rest on that.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/layout/UiFixture.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/pregame/PreGameOpeningFixture.h"
#include "scenes/pregame/ScenePreGameBuilder.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/eventmember/UIPopupEventMemberController.h"
#include "scenes/pregame/field/ScenePreGameFieldNavigation.h"
#include "scenes/pregame/panel/MissionChallengeUnits.h"
#include "scenes/pregame/panel/PreGameScoreAttackView.h"
#include "scenes/pregame/panel/UIPreGameController.h"
#include "scenes/pregame/panel/UIPreGameView.h"
#include "storage/master/EventMasters.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/StageMasters.h"

namespace {
namespace ScenePreGameOpeningTests {

using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::App::PreGame::MissionChallengeUnits;
using Brevant::App::PreGame::ScenePreGameBuilder;
using Brevant::App::PreGame::UIPreGameController;
using PreGameTests::GameMode;
using PreGameTests::Level;
using PreGameTests::PreGameArgs;
using PreGameTests::ScenePreGameController;

constexpr std::int32_t kStage = PreGameTests::kOpeningStage;
constexpr float kFrame = PreGameTests::kOpeningFrame;

using ScenePreGameOpeningTest = PreGameTests::PreGameOpeningFixture;

TEST_F(ScenePreGameOpeningTest, FromHomeThePanelShowsTheStagesCurrentMissionItsAreaAndTheMode) {
    // cleared is the count of missions already cleared, selectIndex the zero-based place of the
    // next one. With 20 cleared the panel must stand at index 20, which is mission 21 and the
    // first one in area 2; with 3 cleared it stands at index 3, mission 4, still in area 1.
    struct Case {
        std::int32_t cleared;
        std::int32_t selectIndex;
        std::int32_t area;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{20, 20, 2}, Case{3, 3, 1}}) {
        SCOPED_TRACE(c.cleared);
        cleared(c.cleared);
        freshStages();
        ScenePreGameController* controller = openFromHome();
        // A fatal assertion returns from the whole test, so a scene that fails to open also ends
        // the remaining rounds; the EXPECT checks let the loop go on.
        ASSERT_NE(controller, nullptr);
        UIPreGameController& top = panel(*controller);
        EXPECT_TRUE(top.IsVisible());
        EXPECT_EQ(top.SelectIndex(), c.selectIndex);
        EXPECT_EQ(top.AreaId(), c.area);
        ASSERT_NE(top.selectMission, nullptr);
        EXPECT_EQ(top.selectMission->MissionId(), c.selectIndex + 1);
        EXPECT_EQ(controller->Arguments()->Music->MusicMissionId(), c.selectIndex + 1)
            << "the chosen mission is written back to the stage";
        EXPECT_EQ(cardText(*controller), "Goal " + std::to_string(c.selectIndex + 1));
        EXPECT_EQ(top.CheckedTeamId(), data().Units.Current().Id) << "the warning was worked out for the team";
        EXPECT_TRUE(controller->view->modeMusicMission->ActiveSelf());
        EXPECT_FALSE(controller->view->modeScoreAttack->ActiveSelf());
        EXPECT_FALSE(controller->view->textModeMission->Text().empty());
        EXPECT_FALSE(top.view->rewardButton->ActiveSelf()) << "no score rewards on the stage's missions";
    }
}

TEST_F(ScenePreGameOpeningTest, ATapOnAnotherSpotMovesThePanelToThatSpotsMission) {
    cleared(20);
    ScenePreGameController* controller = openFromHome();
    ASSERT_NE(controller, nullptr);
    auto* spot = spotOf(*controller, 23);
    ASSERT_NE(spot, nullptr);
    tap(*spot->GetSceneObject());
    // The spot is looked up by mission id 23 while the panel counts from zero, so index 22 is the
    // one to wait for. With 20 missions cleared the panel opens on index 20, so this cannot hold
    // before the tap.
    ASSERT_TRUE(until([controller] { return panel(*controller).SelectIndex() == 22; }));
    Engine::Loop::StepFrames(60, kFrame);
    EXPECT_EQ(panel(*controller).selectMission->MissionId(), 23);
    EXPECT_EQ(cardText(*controller), "Goal 23");
    EXPECT_EQ(controller->Arguments()->Music->MusicMissionId(), 23);
    EXPECT_EQ(controller->view->CenterBtnType(), Brevant::App::PreGame::ScenePreGameView::CenterButtonType::challenge);
}

TEST_F(ScenePreGameOpeningTest, TheWalkAfterAnAreaClearShowsTheNextAreasReward) {
    std::vector<UserMissionAreaCompleteRewardMst> areas;
    for (std::int32_t area : {1, 2}) {
        UserMissionAreaCompleteRewardMst row;
        row.areaCompleteRewardMstId = area;
        row.stageId = kStage;
        row.areaId = area;
        row.rewardId = 70 + area;
        areas.push_back(row);
    }
    insert(areas, Brevant::Core::Manager::MasterDBManager::Instance().Get<UserMissionAreaCompleteRewardMstTable>());
    // With 19 cleared the current mission is number 20, the last in area 1. Checking that the
    // panel opens on area 1 ties the later change to area 2 to the walk.
    cleared(19);
    ScenePreGameController* controller = openFromHome();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(panel(*controller).AreaId(), 1);

    // The cleared count is raised while the scene stays open, and before the walk starts, so that
    // the walk's end finds the new progress.
    cleared(20);
    controller->FieldNavigation()->unitMove(20);
    EXPECT_TRUE(until([controller] { return panel(*controller).AreaId() == 2; }))
        << "the walk's end shows the reward of the area it reached";
    EXPECT_EQ(panel(*controller).SelectStageId(), kStage);
}

TEST_F(ScenePreGameOpeningTest, TheScoreAttackEntryShowsTheWeeksNextTierAndOpensTheStartMenu) {
    std::vector<WeeklyTotalScoreRewardMst> tiers;
    // Tiers at 100,000 and 150,000 points. The weekly score of 120,000 set below has passed the
    // first, so the second is next, and 150,000 - 120,000 leaves the 30,000 the text must show.
    for (std::int32_t i = 0; i < 2; ++i) {
        WeeklyTotalScoreRewardMst tier;
        tier.weeklyTotalScoreRewardMstId = i + 1;
        tier.totalScore = static_cast<std::uint32_t>(100000 + 50000 * i);
        tier.rewardMstId = 500 + i;
        tier.startTime = longAgo;
        tier.endTime = farAhead;
        tiers.push_back(tier);
    }
    insert(tiers, Brevant::Core::Manager::MasterDBManager::Instance().Get<WeeklyTotalScoreRewardMstTable>());
    data().User().TotalWeekHighScore = 120000;
    ScenePreGameController* controller =
        open(PreGameArgs::CreateScoreAttack(stage(kStage), nullptr, GameMode::ScoreAttack, nullptr));
    ASSERT_NE(controller, nullptr);
    Engine::Loop::StepFrames(30, kFrame);
    UIPreGameController& top = panel(*controller);
    EXPECT_TRUE(top.IsVisible());
    EXPECT_TRUE(top.IsScoreAttack());
    ASSERT_TRUE(top.scoreAttackView);
    EXPECT_TRUE(top.scoreAttackView->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(top.scoreAttackView->textNextScore->Text(), "次の報酬まであと30,000点");
    EXPECT_TRUE(controller->view->modeScoreAttack->ActiveSelf());
    EXPECT_FALSE(controller->view->modeMusicMission->ActiveSelf());
    EXPECT_FALSE(controller->missionField->IsShown());
    // Score attack has no spot to challenge: the field stays hidden and the centre button is
    // already at start.
    EXPECT_EQ(controller->view->CenterBtnType(), Brevant::App::PreGame::ScenePreGameView::CenterButtonType::start);
}

TEST_F(ScenePreGameOpeningTest, ASlideToAnotherTeamPutsItOnTheTeamStage) {
    (*data().Units.Contents)[0].Name = "First";
    (*data().Units.Contents)[1].Name = "Second";
    ScenePreGameController* controller = openFromHome();
    ASSERT_NE(controller, nullptr);
    tap(*controller->view->challengeButton->GetSceneObject());
    MissionChallengeUnits* units = controller->missionChallengeUnits.Get();
    ASSERT_TRUE(until([units] { return units->unit != nullptr; })) << "the challenge puts the team on the stage";
    // The team current at the opening has id 2 and stands at index 1. The swipe must lead to id 1
    // at index 0, and the arrow back again.
    EXPECT_EQ(units->unit->Id, 2);
    EXPECT_EQ(units->partyNameText->Text(), "Second");
    Engine::Loop::StepFrames(60, kFrame);

    // A swipe to the right across the stage: the previous team.
    const Engine::Vec2 middle = UiTests::WorldBox(units->GetTransform()->GetLayoutRect()).Center();
    Engine::Input::InjectTouchDown(1, middle.x - 100.0f, middle.y);
    Engine::Loop::Step(kFrame);
    // The finger goes down 100 left of the middle and moves 30 a step, to -70, -40, -10 and +20,
    // with a frame after each so that the drag is seen as movement. It is released where the last
    // move ended, so the release adds no distance.
    for (int i = 1; i <= 4; ++i) {
        Engine::Input::InjectTouchMove(1, middle.x - 100.0f + 30.0f * static_cast<float>(i), middle.y);
        Engine::Loop::Step(kFrame);
    }
    Engine::Input::InjectTouchUp(1, middle.x + 20.0f, middle.y);
    ASSERT_TRUE(until([units] { return units->unit && units->unit->Id == 1; }));
    EXPECT_EQ(data().Units.CurrentIndex(), 0);
    EXPECT_EQ(units->partyNameText->Text(), "First");
    EXPECT_EQ(panel(*controller).CheckedTeamId(), 1) << "and the warning is worked out for it";
    // Three slide lengths, turned into frames by dividing seconds by the length of a frame. The
    // new team id says nothing about the slide's end, so the scale is read only after this margin.
    Engine::Loop::StepFrames(static_cast<int>(3 * ScenePreGameBuilder::TeamSlideSeconds / kFrame), kFrame);
    EXPECT_FLOAT_EQ(units->GetTransform()->LocalScale().x, 1.0f) << "the stage is back in";

    // The arrows step too: the right one to the next team.
    Engine::Transform* right = units->GetTransform()->Find("ArrowRight");
    ASSERT_NE(right, nullptr);
    tap(*right->GetSceneObject());
    ASSERT_TRUE(until([units] { return units->unit && units->unit->Id == 2; }));
    EXPECT_EQ(units->partyNameText->Text(), "Second");
}

TEST_F(ScenePreGameOpeningTest, TheEventMemberButtonOfTheTeamStageOpensTheEventMemberList) {
    ScenePreGameController* controller = openFromHome();
    ASSERT_NE(controller, nullptr);
    tap(*controller->view->challengeButton->GetSceneObject());
    MissionChallengeUnits* units = controller->missionChallengeUnits.Get();
    ASSERT_TRUE(until([units] { return units->unit != nullptr; }));
    EXPECT_FALSE(units->objEventMemberButton->ActiveSelf()) << "a mission play has no event members";

    // In an event play the button shows on the stage.
    data().GameMode = GameMode::Macaron;
    // The scene was opened for a mission, so after the mode changes in the data the stage has to
    // work out the icon again; this call is what turns the button on.
    units->SetMacaronBonusIcon(units->unit);
    ASSERT_TRUE(units->objEventMemberButton->ActiveSelf());
    Engine::Loop::StepFrames(60, kFrame);
    tap(*units->objEventMemberButton);
    EXPECT_TRUE(until([] {
        return Engine::SceneObject::FindComponentOfType<Brevant::Scenes::PreGame::UIPopupEventMemberController>() !=
               nullptr;
    }));
}

TEST_F(ScenePreGameOpeningTest, ALongPressOnAPlateOfTheTeamStageOpensThatMembersInformation) {
    ScenePreGameController* controller = openFromHome();
    ASSERT_NE(controller, nullptr);
    tap(*controller->view->challengeButton->GetSceneObject());
    MissionChallengeUnits* units = controller->missionChallengeUnits.Get();
    ASSERT_TRUE(until([units] { return units->unit != nullptr; }));
    Engine::Loop::StepFrames(60, kFrame);
    using Info = Brevant::UI::MemberInfomation::UIMemberInfomationController;
    // The touch goes to the plate that holds the model. Position 0 is the leader's place, which is
    // why the popup is compared with the team's leader at the end.
    Engine::Transform* leaderPlate = units->positions[0].transModel->Parent();
    const Engine::Vec2 at = UiTests::WorldBox(leaderPlate->GetLayoutRect()).Center();
    // One finger stays down without moving for 30 frames and then 60 more. No popup may be there
    // after the first stretch; the 90 frames together, about a second and a half, must count as a
    // long press.
    Engine::Input::InjectTouchDown(1, at.x, at.y);
    Engine::Loop::StepFrames(30, kFrame);
    EXPECT_EQ(Info::Current(), nullptr) << "half a second is no long press";
    Engine::Loop::StepFrames(60, kFrame);
    Engine::Input::InjectTouchUp(1, at.x, at.y);
    Engine::Loop::Step(kFrame);
    ASSERT_TRUE(until([] { return Info::Current() != nullptr; }));
    // Compares pointers, so the popup must show the team's own member object and not an equal
    // copy.
    EXPECT_EQ(Info::Current()->Shown().get(), units->unit->Leader());
}

}  // namespace ScenePreGameOpeningTests
}  // namespace
