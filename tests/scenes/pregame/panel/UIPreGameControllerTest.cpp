#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scenes/pregame/panel/PanelFixture.h"
#include "scenes/pregame/panel/PreGameScoreAttackView.h"

namespace {
namespace UIPreGameControllerTests {

using namespace PanelTests;
using Brevant::App::PreGame::PreGameScoreAttackView;

class UIPreGameControllerTest : public PanelFixture {
protected:
    bool challengeInteractable() const { return view->challengeButton->Interactable(); }
    // Weekly tiers in force around the frozen clock, tier i paying reward 500 + i of item 900 + i.
    void weeklyTiers(const std::vector<std::uint32_t>& scores) {
        std::vector<WeeklyTotalScoreRewardMst> tiers;
        std::vector<std::array<std::int32_t, 3>> lines;
        for (std::size_t i = 0; i < scores.size(); ++i) {
            WeeklyTotalScoreRewardMst tier;
            tier.weeklyTotalScoreRewardMstId = static_cast<std::int32_t>(i + 1);
            tier.totalScore = scores[i];
            tier.rewardMstId = static_cast<std::int32_t>(500 + i);
            tier.startTime = Solvane::DateTime{2001, 1, 1, 0, 0, 0, Solvane::DateTimeKind::Utc};
            tier.endTime = Solvane::DateTime{2029, 12, 31, 0, 0, 0, Solvane::DateTimeKind::Utc};
            tiers.push_back(tier);
            lines.push_back(
                {tier.rewardMstId, static_cast<std::int32_t>(900 + i), static_cast<std::int32_t>(i + 1)});
        }
        FillMaster<WeeklyTotalScoreRewardMstTable>(tiers);
        rewards(lines);
    }
};

TEST_F(UIPreGameControllerTest, TheCurrentStageMissionSetsTheAreaTheIndexAndTheStageRecord) {
    struct Case {
        std::int32_t cleared;
        std::int32_t mission;
        std::int32_t area;
    };
    for (const Case c : {Case{40, 41, 3}, Case{19, 20, 1}, Case{0, 1, 1}}) {
        SCOPED_TRACE(c.mission);
        stageCleared(c.cleared);
        // A stage record of its own for each case: a record keeps the pick made on it.
        music = std::make_shared<Brevant::App::ClientData::Music>(music->StageMst());
        music->SetSecretMissionId(7);
        panel->Init(music, false, Mode::Mission, StageType::Normal);
        EXPECT_EQ(panel->AreaId(), c.area);
        EXPECT_EQ(panel->SelectIndex(), c.mission - 1);
        EXPECT_EQ(panel->SelectStageId(), kStage);
        EXPECT_EQ(music->MusicMissionId(), c.mission);
        ASSERT_NE(panel->selectMission, nullptr);
        EXPECT_EQ(panel->selectMission->MissionId(), c.mission);
        // A stage-mission panel forgets a secret pick.
        EXPECT_EQ(music->SecretMissionId(), 0);
        EXPECT_TRUE(challengeInteractable());
        EXPECT_EQ(view->CenterBtnType(), ScenePreGameView::CenterButtonType::challenge);
    }
}

TEST_F(UIPreGameControllerTest, AnExtraStageShowsItsExtraMissionAndNoAreaReward) {
    stageCleared(40);
    extraCleared(3);
    panel->Init(music, false, Mode::Extra, StageType::Extra);
    ASSERT_NE(panel->selectMission, nullptr);
    EXPECT_EQ(panel->selectMission->MissionId(), 4);
    EXPECT_EQ(music->ExtraMissionId(), 4);
    EXPECT_EQ(music->MusicMissionId(), 0);
    EXPECT_EQ(panel->SelectIndex(), 3);
    EXPECT_EQ(panel->AreaId(), 0);
    // The score reward button belongs to the other modes.
    EXPECT_FALSE(panelView->rewardButton->ActiveSelf());
}

TEST_F(UIPreGameControllerTest, AMissionChosenOnTheFieldBecomesTheSelectionAndTheStagePick) {
    stageCleared(10);
    panel->Init(music, false, Mode::Mission, StageType::Normal);
    field->view->curveLayout->OnChangeIndex(4);
    EXPECT_EQ(panel->SelectIndex(), 4);
    EXPECT_EQ(music->MusicMissionId(), 5);
    ASSERT_NE(panel->selectMission, nullptr);
    EXPECT_EQ(panel->selectMission->MissionId(), 5);
}

TEST_F(UIPreGameControllerTest, TheSecretViewStartsFromTheFirstOpenMissionNotComplete) {
    struct Case {
        const char* name;
        std::vector<SecretState> states;
        std::int32_t shown;
        bool interactable;
    };
    const std::vector<Case> cases{
        {"one complete, one open", {{"10", 1, 1}, {"0", 0, 1}, {"", 0, 0}}, 2, true},
        {"both open ones complete", {{"10", 1, 1}, {"10", 1, 1}, {"", 0, 0}}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        secrets(c.states);
        store().CacheSecret = nullptr;
        panel->Init(music, true, Mode::Secret, StageType::Normal);
        ASSERT_NE(panel->selectMission, nullptr);
        EXPECT_EQ(panel->selectMission->MissionId(), c.shown);
        EXPECT_EQ(panel->SelectIndex(), c.shown - 1);
        EXPECT_EQ(music->SecretMissionId(), c.shown);
        EXPECT_EQ(challengeInteractable(), c.interactable);
        EXPECT_FALSE(panelView->secretLockedMission->ActiveSelf());
    }
}

TEST_F(UIPreGameControllerTest, AClosedSecretMissionShowsTheLockAndDisablesTheChallenge) {
    secrets({{"10", 1, 1}, {"0", 0, 1}, {"", 0, 0}});
    panel->Init(music, true, Mode::Secret, StageType::Normal);
    ASSERT_TRUE(challengeInteractable());
    field->view->curveLayout->OnChangeIndex(2);
    EXPECT_EQ(music->SecretMissionId(), 3);
    EXPECT_TRUE(panelView->secretLockedMission->ActiveSelf());
    EXPECT_FALSE(panelView->missionInfoGroup->ActiveSelf());
    EXPECT_FALSE(challengeInteractable());
}

TEST_F(UIPreGameControllerTest, ThePresentBadgeCapsAt99AndHidesWithNothingToReceive) {
    struct Case {
        std::int32_t count;
        bool shown;
        const char* text;
    };
    for (const Case c :
         {Case{100, true, "99+"}, Case{99, true, "99"}, Case{1, true, "1"}, Case{0, false, ""}}) {
        SCOPED_TRACE(c.count);
        panelView->objPresenBoxCountText->SetText("");
        panelView->UpdatePresentBoxCount(c.count);
        EXPECT_EQ(panelView->objPresenBoxBadge->ActiveSelf(), c.shown);
        EXPECT_EQ(panelView->objPresenBoxCountText->Text(), c.text);
    }
}

TEST_F(UIPreGameControllerTest, TheScoreAttackPanelTakesTheNextTierAboveTheWeekTotal) {
    weeklyTiers({1000, 2000, 3000});
    struct Case {
        std::uint64_t total;
        bool allClear;
        std::uint64_t next;
        std::uint64_t previous;
        std::int32_t rewardItem;
    };
    const std::vector<Case> cases{
        {1500, false, 2000, 1000, 901},
        {0, false, 1000, 0, 900},
        // A total equal to a threshold has reached it.
        {2000, false, 3000, 2000, 902},
        {3000, true, 0, 0, 0},
        // Totals past 32 bits are compared whole.
        {(1ull << 32) + 5, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        DataManager::Instance().User().TotalWeekHighScore = c.total;
        const auto data = UIPreGameController::MakeScoreAttackData(DataManager::Instance().Units.Current());
        EXPECT_EQ(data.NowScore, c.total);
        EXPECT_EQ(data.IsAllClear, c.allClear);
        EXPECT_EQ(data.MaxScoreNext, c.next);
        EXPECT_EQ(data.MaxScorePrev, c.previous);
        if (c.allClear) {
            EXPECT_EQ(data.ReardItemMst, nullptr);
        } else {
            ASSERT_NE(data.ReardItemMst, nullptr);
            EXPECT_EQ(data.ReardItemMst->itemMstId, c.rewardItem);
        }
    }
}

// The panel's own parts, to read what it shows.
struct AttackPanel {
    explicit AttackPanel(MissionChallengeUnits* units) {
        attack = Engine::SceneObject::Create("ScoreAttack")->AddComponent<PreGameScoreAttackView>();
        attack->challengeUnits = units;
        attack->objNormal = Engine::SceneObject::Create("Normal");
        attack->objClear = Engine::SceneObject::Create("Clear");
        attack->textNextScore = Engine::SceneObject::Create("Next")->AddComponent<Engine::TextWidget>();
        attack->textAllClear = Engine::SceneObject::Create("AllClear")->AddComponent<Engine::TextWidget>();
        attack->textItemName = Engine::SceneObject::Create("ItemName")->AddComponent<Engine::TextWidget>();
        attack->buttonStart = Engine::SceneObject::Create("Start")->AddComponent<Brevant::UI::UIButton>();
    }
    PreGameScoreAttackView* attack = nullptr;
};

TEST_F(UIPreGameControllerTest, TheScoreAttackPanelShowsWhatIsLeftToTheNextTierOrTheAllClearBlock) {
    weeklyTiers({100000, 150000, 3000000});
    AttackPanel shown(units);
    DataManager::Instance().User().TotalWeekHighScore = 120000;
    shown.attack->SetUI(UIPreGameController::MakeScoreAttackData(DataManager::Instance().Units.Current()));
    EXPECT_EQ(shown.attack->textNextScore->Text(), "次の報酬まであと30,000点");
    EXPECT_EQ(shown.attack->textItemName->Text(), "Item 901");
    EXPECT_TRUE(shown.attack->objNormal->ActiveSelf());
    EXPECT_FALSE(shown.attack->objClear->ActiveSelf());

    DataManager::Instance().User().TotalWeekHighScore = 3000000;
    shown.attack->SetUI(UIPreGameController::MakeScoreAttackData(DataManager::Instance().Units.Current()));
    EXPECT_FALSE(shown.attack->objNormal->ActiveSelf());
    EXPECT_TRUE(shown.attack->objClear->ActiveSelf());
    EXPECT_EQ(shown.attack->textAllClear->Text(), "3,000,000");
}

TEST_F(UIPreGameControllerTest, AnUnplayableTeamShowsTheRequirementAndLocksTheStart) {
    AttackPanel shown(units);
    for (const bool playable : {false, true}) {
        SCOPED_TRACE(playable);
        PreGameScoreAttackView::ClassData data;
        data.isPlayable = playable;
        data.IsAllClear = true;
        shown.attack->SetUI(data);
        EXPECT_EQ(units->objRequirmentButton->ActiveSelf(), !playable);
        EXPECT_EQ(units->objEditRequriement->ActiveSelf(), !playable);
        EXPECT_EQ(shown.attack->buttonStart->Interactable(), playable);
    }
}

TEST_F(UIPreGameControllerTest, ButtonsFireTheirCallbacksAndNothingOnceTheyAreCleared) {
    std::vector<std::string> fired;
    panel->OnPuzzleStart = [&] { fired.push_back("start"); };
    panel->OnRestart = [&] { fired.push_back("reset"); };
    panel->OnHelperSelect = [&] { fired.push_back("helper"); };
    panel->EventOnSelectBack = [&] { fired.push_back("back"); };
    panel->OnClickStart();
    panel->OnClickReset();
    panel->OnClickHelperSelect();
    panel->OnClickBack();
    panel->OnClickArrangeUnits();
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "reset", "helper", "back"}));
}

}  // namespace UIPreGameControllerTests
}  // namespace
