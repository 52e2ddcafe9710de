/*
 * Drives the tower event page in a running test scene and checks what it saves, selects and opens.
 * A test prepares saved choices or a play's result first and then opens page(), because the page
 * acts on that state as it starts. Popups and list rows may take some frames to appear, so until()
 * waits for them, and StepFrames gives an unwanted popup time to turn up. Some results are shown
 * once: the page changes the pending data as it opens a popup, and a second page() proves it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "player/prefs/TowerEventOption.h"
#include "scenes/events/shared/SceneEventTowerController.h"
#include "scenes/events/shared/tower/UIPopupEventPointRewardGetController.h"
#include "scenes/events/shared/tower/UIPopupEventTowerAreaCompController.h"
#include "scenes/events/shared/tower/UIPopupEventTowerClearTargetController.h"
#include "scenes/events/shared/tower/UIPopupEventTowerRewardController.h"
#include "scenes/events/TowerPageFixture.h"
#include "storage/kvs/KvsManager.h"
#include "ui/popup/UIPopupFramePrefab.h"

namespace TowerPageTests {

using Brevant::App::ClientData::Prefs::TowerEventOption;
using Brevant::Core::Manager::KvsManager;
using Tower = Brevant::Data::TypeMap::GameResult::EventData::Tower;

class SceneEventTowerControllerTest : public TowerPageFixture {
protected:
    void SetUp() override {
        // The tower event comes after the shared scene set-up. It is event 7, the id the saved
        // choices below rely on.
        PreGameSceneFixture::SetUp();
        towerEvent();
    }
};

TEST_F(SceneEventTowerControllerTest, AnOlderEventsChoiceIsClearedAndTheFirstAreaPressSavesTheNewOne) {
    // Event 6 is not the running event, so its area 2 and mission 52 must not carry over. Had they
    // survived, the press on area 2 would select 52 rather than 51.
    TowerEventOption older;
    older.EventId = 6;
    older.LastPlayedAreaId = 2;
    older.LastPlayedMissionId = 52;
    older.LastPlayedMissionIdArea2 = 52;
    older.IsInit = true;
    KvsManager::Instance().SetData(older);
    auto* tower = page();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->GetSelectMissionId(), 1) << "area 1, normal, mission 1";
    EXPECT_EQ(tower->PageData().towerViewAreaData.AreaNo, 1);
    EXPECT_FALSE(tower->PageData().towerViewAreaData.isHard);
    EXPECT_FALSE(KvsManager::Instance().GetDataSync<TowerEventOption>()) << "nothing saved before a press";

    bool risen = false;
    // The callback has run by the time the press returns, with no frame stepped in between. The
    // press picks area 2's first mission, 51, and is what writes the choice to storage.
    tower->OnClickAreaButton(2, false, [&risen] { risen = true; });
    EXPECT_TRUE(risen);
    EXPECT_EQ(tower->GetSelectMissionId(), 51) << "the older event's 52 is gone";
    const auto saved = KvsManager::Instance().GetDataSync<TowerEventOption>();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->EventId, 7);
    EXPECT_EQ(saved->LastPlayedAreaId, 2);
    EXPECT_EQ(saved->LastPlayedMissionId, 51);

    tower->OnSelectMission(2, false, 52);
    EXPECT_EQ(tower->GetSelectMissionId(), 52);
    EXPECT_EQ(tower->GetTowerEventOption().LastPlayedMissionId, 52);
    // Area 1's first hard mission is 151, where its first normal one is 1. A null callback is
    // accepted.
    tower->OnClickHardMode(true, 1, nullptr);
    EXPECT_EQ(tower->GetSelectMissionId(), 151);
    EXPECT_TRUE(tower->GetTowerEventOption().IsHard);
}

TEST_F(SceneEventTowerControllerTest, AnAreaCompletedShowsItsPopupOnceWithTheNoteOnlyAfterANormalArea) {
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard" : "normal");
        TowerEventOption chosen;
        chosen.EventId = 7;
        chosen.SetTowerEventOption(1, hard ? 151 : 1, hard);
        Tower played;
        played.stage.isAreaComplete = true;
        played.stage.completeItemMstId = 3;
        played.stage.completeItemNum = 50;
        played.stage.completeItemName = "ジュエル";
        tower().SetClearInfo(played);
        ASSERT_NE(page(), nullptr);
        ASSERT_TRUE(until([] { return !areaCompPopups().empty(); }));
        AreaComp* popup = areaCompPopups().front();
        EXPECT_EQ(popup->view->textItemName->Text(), "ジュエル ×50");
        EXPECT_EQ(popup->view->textAddMission->Enabled(), !hard);
        // PopResponse(false) leaves the result in place, which is why the next line can read it
        // again. The page has dropped isAreaComplete and raised isAreaCompleteShow, and a later
        // page then opens no second popup.
        EXPECT_FALSE(tower().PopResponse(false)->stage.isAreaComplete) << "consumed";
        EXPECT_TRUE(tower().PopResponse(false)->stage.isAreaCompleteShow);
        popup->GetSceneObject()->GetComponentInParent<Brevant::UI::UIPopupFramePrefab>()->Close();
        ASSERT_TRUE(until([] { return areaCompPopups().empty(); }));

        ASSERT_NE(page(), nullptr);
        // An absent popup proves little straight after opening, so a few frames pass first.
        Engine::Loop::StepFrames(5, 1.0f / 60.0f);
        EXPECT_TRUE(areaCompPopups().empty()) << "a page opened again does not show it twice";
    }
}

TEST_F(SceneEventTowerControllerTest, OnlyAThirdStepClearedMovesTheMarkerOn) {
    // Missions 1 and 2 have all three steps and mission 3 has one. Clearing step 2 leaves the
    // marker on mission 1; clearing step 3 moves it on, past the complete mission 2 to mission 3.
    steps({3, 3, 1, 0, 0, 0, 0});
    for (const auto& [cleared, shown] : {std::tuple{2, 1}, std::tuple{3, 3}}) {
        SCOPED_TRACE(cleared);
        TowerEventOption chosen;
        chosen.EventId = 7;
        chosen.SetTowerEventOption(1, 1, false);
        Tower played;
        played.stage.clearStepList = std::vector<std::int32_t>{1, cleared};
        tower().SetClearInfo(played);
        auto* tower = page();
        ASSERT_NE(tower, nullptr);
        // shown comes from a structured binding, which a C++17 lambda cannot capture directly, so
        // it is copied into expected.
        ASSERT_TRUE(until([tower, expected = shown] { return tower->GetSelectMissionId() == expected; }));
        // In the first case the wait can end at once, with mission 1 already selected; the extra
        // frames show that the marker stays there.
        Engine::Loop::StepFrames(3, 1.0f / 60.0f);
        EXPECT_EQ(tower->GetSelectMissionId(), shown) << "past the complete mission 2";
        // The class name is needed because the local pointer tower hides the fixture's method.
        EXPECT_TRUE(SceneEventTowerControllerTest::tower().PopResponse(false)->stage.clearStepList->empty());
    }
}

using PointRewardGet = Brevant::Scenes::PreGame::Event::Tower::UIPopupEventPointRewardGetController;
using RewardList = Brevant::Scenes::PreGame::Event::Tower::UIPopupEventTowerRewardController;
using ClearTarget = Brevant::Scenes::PreGame::Event::Tower::UIPopupEventTowerClearTargetController;

TEST_F(SceneEventTowerControllerTest, ThePointRewardsAPlayReachedShowOnceWithTheCardsName) {
    rewards();
    for (const auto& mission : tower().EventMissionList()) {
        mission->SetTotalEventPoint(300);
    }
    // Rewards lie at 100, 200 and 300 points. Going from 150 to 300 reaches the last two, and the
    // one at 100 was passed before this play.
    data().BeforeTotalEventPoint = 150;
    data().TotalEventPoint = 300;
    data().IsTowerRewardShow = true;
    ASSERT_NE(page(), nullptr);
    ASSERT_TRUE(until([] { return !Engine::SceneObject::FindComponentsOfType<PointRewardGet>().empty(); }));
    EXPECT_FALSE(data().IsTowerRewardShow) << "lowered as it opens";
    using Row = PointRewardGet::Row;
    ASSERT_TRUE(until([] { return shown(&Row::textPointNum).size() == 2; }));
    EXPECT_EQ(shown(&Row::textPointNum), (std::vector<std::string>{"200pt", "300pt"}));
    EXPECT_EQ(shown(&Row::textItemName), (std::vector<std::string>{"星の歌い手", "ジュエル"}));
    EXPECT_EQ(shown(&Row::textItemNum), (std::vector<std::string>{"×20", "×30"}));
    PointRewardGet* popup = Engine::SceneObject::FindComponentsOfType<PointRewardGet>().front();
    EXPECT_EQ(popup->view->textEventNum->Text(), "300");
    popup->GetSceneObject()->GetComponentInParent<Brevant::UI::UIPopupFramePrefab>()->Close();
    ASSERT_TRUE(until([] { return Engine::SceneObject::FindComponentsOfType<PointRewardGet>().empty(); }));

    ASSERT_NE(page(), nullptr);
    Engine::Loop::StepFrames(5, 1.0f / 60.0f);
    EXPECT_TRUE(Engine::SceneObject::FindComponentsOfType<PointRewardGet>().empty()) << "shown once";
}

TEST_F(SceneEventTowerControllerTest, TheRewardListMarksWhatTheTotalReachedAndTheNextToReach) {
    rewards();
    for (const auto& mission : tower().EventMissionList()) {
        // A total of 250 lies between the rewards at 200 and 300: two are marked as got, and the
        // third, index 2, is the next.
        mission->SetTotalEventPoint(250);
    }
    auto* tower = page();
    ASSERT_NE(tower, nullptr);
    tower->OnClickRewardList();
    ASSERT_TRUE(until([] { return !Engine::SceneObject::FindComponentsOfType<RewardList>().empty(); }));
    using Row = Brevant::Scenes::PreGame::Event::Tower::UIPopupEventTowerRewardListPrefab;
    ASSERT_TRUE(until([] { return shown(&Row::textStarNum).size() == 3; }));
    EXPECT_EQ(shown(&Row::textStarNum), (std::vector<std::string>{"100pt", "200pt", "300pt"}));
    std::vector<bool> got;
    std::vector<bool> next;
    for (Row* row : Engine::SceneObject::FindComponentsOfType<Row>()) {
        // Inactive rows are passed over, so a row that is not on show cannot add marks. The marks
        // are compared in the order the rows are found, which has to be the list's order.
        if (row->GetSceneObject()->ActiveInHierarchy()) {
            got.push_back(row->imageGetIcon->GetSceneObject()->ActiveSelf());
            next.push_back(row->imageNowIcon->GetSceneObject()->ActiveSelf());
        }
    }
    EXPECT_EQ(got, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(next, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Engine::SceneObject::FindComponentsOfType<RewardList>().front()->Logic().Index(), 2);
}

TEST_F(SceneEventTowerControllerTest, AMissionsClearTargetsMarkTheStepsClearedAndShowTheirRewards) {
    rewards();
    ClearTarget* popup = openClearTargets(74);
    ASSERT_NE(popup, nullptr);
    const auto& mission = *tower().EventMissionList()[1];
    EXPECT_EQ(popup->view->textMissionName->Text(), "- ミッション2 -");
    using Row = Brevant::Scenes::PreGame::Event::Tower::UIPopupEventTowerClearTargetListPrefab;
    const auto rows = Engine::SceneObject::FindComponentsOfType<Row>();
    ASSERT_EQ(rows.size(), 3u);
    std::vector<bool> got;
    std::vector<std::string> signs;
    std::vector<std::string> counts;
    for (Row* row : rows) {
        got.push_back(row->imageGetIcon->GetSceneObject()->ActiveSelf());
        signs.push_back(row->textSign->Text());
        counts.push_back(row->textItemNum->Text());
    }
    EXPECT_EQ(got, (std::vector<bool>{true, true, false})) << "two steps cleared";
    EXPECT_EQ(signs, (std::vector<std::string>{"目標1", "目標2", "目標3"}));
    EXPECT_EQ(counts, (std::vector<std::string>{"10", "30", "1"})) << "plain counts";
    EXPECT_EQ(rows[2]->textDescription->Text(), mission.StepComment3());
    // Two different comments give the check above its worth: a row that repeated step 1's text
    // would fail it.
    EXPECT_NE(mission.StepComment3(), mission.StepComment1());
    EXPECT_TRUE(rows[0]->imageItem->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(rows[2]->imageItem->GetSceneObject()->ActiveSelf()) << "a card step shows its face";

    // An unknown mission opens nothing and returns null, so a caller has to check the result
    // before using it.
    ClearTarget::ClassData missing;
    missing.MissionId = 999;
    EXPECT_EQ(ClearTarget::Open(missing), nullptr) << "no such tower mission";
}

}  // namespace TowerPageTests
