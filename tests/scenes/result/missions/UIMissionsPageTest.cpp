/*
 * Drives the result scene's missions page frame by frame and checks what it shows, in which order,
 * and when it lets the player leave. Test bodies describe a play as a Play value; openPage turns
 * it into a server reply, a result and a score, and opens the page on them. The tests then press
 * the page's own handlers and wait with until, which steps frames up to a limit. The page reads
 * master tables and DataManager, both shared state, so rows, stars, units and flags have to be in
 * place before a page opens. Two counters, ends and tutorials, record what the page called back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devtools/HeadlessPageWords.h"
#include "player/PlayerRequests.h"
#include "player/missions/MusicMission.h"
#include "player/missions/ReleaseActionExtension.h"
#include "player/teams/Unit.h"
#include "player/teams/Units.h"
#include "scenes/result/missions/MissionsPageFixture.h"
#include "scenes/result/missions/PopUpSecretMissionOpenController.h"
#include "scenes/result/missions/UIMissionMusicBonusMemeberPrefab.h"
#include "scenes/result/missions/UIMissionStarRewardController.h"
#include "scenes/result/missions/UIMissionsController.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/MissionMasterTables.h"

namespace ResultSceneTests {
namespace {

using Brevant::App::ClientData::Member;
using Brevant::App::ClientData::PlayerRequests;
using Brevant::App::ClientData::Unit;
using Brevant::App::ClientData::Units;
using Brevant::App::ClientData::Mission::MusicMission;
using Brevant::Data::TypeMap::GameResult::GameResultRes;
using Brevant::Scenes::GameResult::Missions::UIMissionsController;
using Brevant::Scenes::GameResult::Secret::PopUpSecretMissionOpenController;
using Brevant::Scenes::GameResult::StarReward::UIMissionStarRewardController;
namespace Master = Brevant::Data::TypeMap::MasterData;

constexpr std::int32_t StageId = 1010199;
// The first five digits of the stage.
constexpr std::int32_t StageCostume = 10101;

// Stage 1010199 with three missions of 10 points each; the play is on mission 1, from 4 points to the
// play's stage record. Tutorials open through a recorder and stay open until the test quits them.
class UIMissionsPageTest : public MissionsPageFixture {
protected:
    // The base fixture is set up first, since the rows, the star total and the tutorial hook are
    // laid over what it prepares.
    void SetUp() override {
        MissionsPageFixture::SetUp();
        std::vector<Master::MissionStageMst> rows;
        for (std::int32_t id = 1; id <= 4; ++id) {
            Master::MissionStageMst row;
            row.missionStageMstId = id;
            row.stageId = StageId;
            row.missionId = id;
            row.periodCount = 2;
            row.contents = "Score " + std::to_string(id);
            // Mission 4 has no goal to reach.
            row.actionTarget = id == 4 ? R"({"value":{"score":0}})" : R"({"value":{"score":10}})";
            row.itemMstId = 800;
            row.itemNum = 5;
            rows.push_back(row);
        }
        fill(Master::MissionMasterTables::Current().stageMissions, rows);
        // Comes after the fill, so that the list is made with the four rows in the table;
        // playedMission later looks the missions up in it.
        DataManager::Instance().GetMissions().MakeMissionList();
        // The total before the play. A reply with the default 150 stars is therefore a gain of 5,
        // and a reply with 145 is no gain.
        DataManager::Instance().User().Star = 145;
        // The hook only counts the opening and keeps the quit callback. Nothing calls it here, so
        // for the page the tutorial stays open until a test runs quitTutorial.
        PlayerRequests::Current().openTutorialHelp = [this](bool, auto, std::function<void()> onQuit) {
            ++tutorials;
            quitTutorial = std::move(onQuit);
        };
    }
    // A tutorial that a test left open is quit while the fixture's objects still exist, before the
    // base takes the scene down.
    void TearDown() override {
        if (quitTutorial) {
            quitTutorial();
        }
        MissionsPageFixture::TearDown();
    }

    // The index counts from 0 in the stage's list, so index 3 is mission 4. The current progress
    // has to be set before SavePreviousProgress, which then keeps it as the point the play started
    // from. The cast's result is used unchecked, so the index must name a music mission of the
    // stage.
    static std::shared_ptr<MusicMission> playedMission(std::int64_t before, std::int32_t index = 0) {
        auto mission = std::dynamic_pointer_cast<MusicMission>(
            DataManager::Instance().GetMissions().GetStageMission(StageId, index));
        mission->SetProgressCurrent(before);
        mission->SavePreviousProgress();
        return mission;
    }
    // The defaults are a plain clear: progress from 4 to 10 of 10, and stars up to 150. Tests name
    // only the fields that differ, and designated initializers must follow the order of
    // declaration, so moving a field here can break their calls.
    struct Play {
        std::int64_t before = 4;
        std::int64_t after = 10;
        bool cleared = true;
        std::int32_t stars = 150;
        std::vector<std::int32_t> starRewards;
        std::vector<Parameter::TreasureResData> treasure;
        std::vector<GameResultRes::OpenSecretMission> opened;
        std::shared_ptr<Helper> lent;
        std::int32_t missionIndex = 0;
        // Sent in the reply apart from the goal in the master row; a case for mission 4, whose row
        // has score 0, has to set this to 0 as well.
        std::int64_t need = 10;
    };
    // Hides the fixture's function of the same name, which builds results for other modes.
    static std::shared_ptr<GameResult> resultOf(const Play& play) {
        Parameter::Mission reply;
        reply.result.star = play.stars;
        reply.result.starUpRewardItem = play.starRewards;
        reply.mission.stage.missionNeed = play.need;
        reply.mission.stage.missionProgress = play.after;
        reply.treasureList = play.treasure;
        reply.openSecretMission = play.opened;
        Missions missions(playedMission(play.before, play.missionIndex), nullptr, nullptr, false);
        // The clear flag is given, not worked out from progress and need. A play that ends at 10
        // of 10 can so be told as not cleared, as for a mission that was done before.
        missions.isMusicMissionClear = play.cleared;
        return std::make_shared<GameResult>(reply, stage(StageId), play.lent, missions,
                                            GameResult::MemberList{}, GameResult::MemberList{},
                                            std::vector<std::int32_t>{}, Mode::Mission);
    }
    // The list of opened missions goes in twice, inside the reply and as an argument of its own,
    // and both come from the same Play. The end callback adds to ends, which is not reset here: a
    // test that opens several pages and counts their ends has to reset it between them.
    UIMissionsController* openPage(const Play& play, std::int32_t bonus = 0) {
        auto result = resultOf(play);
        auto score = std::make_shared<Score>(1200, 0, 0, 1000, result->GetSource());
        score->MissionEffectValue = bonus;
        auto* page = UIMissionsController::Create(nullptr, result, score, result->Missions, play.opened,
                                                  false, std::nullopt);
        if (page) {
            page->EventOnEnd = [this] { ++ends; };
        }
        return page;
    }
    // Stores the star total as decimal text under the given config name, in a row that has id 1
    // for whichever name is asked.
    static void setRelease(const char* name, std::int32_t stars) {
        Master::BrevantConfigMst row;
        row.brevantConfigMstId = 1;
        row.configName = name;
        row.configData = std::to_string(stars);
        fill(Master::MemberMasterTables::Current().configs, std::vector<Master::BrevantConfigMst>{row});
    }
    static UIMissionStarRewardController* starPage() {
        return Engine::SceneObject::FindComponentOfType<UIMissionStarRewardController>();
    }
    // Whether the close button shows and a press is taken.
    static bool closable(UIMissionsController* page) {
        // The visible button alone is not enough: a press is refused while follow-ups such as an
        // open tutorial are under way, and the view may still be tweening.
        return page->view->hideTarget->ActiveSelf() && !page->view->IsTweening() &&
               !page->IsPopupProccessing();
    }

    int tutorials = 0;
    // Empty while no tutorial is held, which TearDown relies on to know whether there is one to
    // quit.
    std::function<void()> quitTutorial;
    int ends = 0;
};

TEST_F(UIMissionsPageTest, AClearThatReachesAnUnlockTotalShowsTheStarPageThenTheTutorialAndOnlyThenCloses) {
    struct Case {
        std::int32_t release;
        int tutorials;
    };
    // Stars go from 145 to 150: a release at 150 is met, one at 148 is jumped past.
    for (const Case& c : {Case{150, 1}, Case{148, 0}}) {
        SCOPED_TRACE(c.release);
        setRelease("release_ScoreMode", c.release);
        // Reward 77 is the one the reply names in starRewards, and this line gives it item 801
        // three times. The match of the two numbers is what brings up the star page.
        fillRewards({rewardLine(1, 77, 801, 3)});
        // Both cases run in one fixture, so the counters start again for each.
        tutorials = 0;
        ends = 0;
        auto* page = openPage({.starRewards = {77}});
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->IsPopupProccessing()) << "a stage widget's celebration leads to follow-ups";
        ASSERT_TRUE(until([] { return starPage() != nullptr; }, 600));
        EXPECT_TRUE(page->view->stageWidget()->IsMissionClearEventEnd() || page->view->IsTweening());
        // Pressed on the page while the star page is up. In the case of 150 the later check that
        // ends is still 0 also covers this press.
        page->OnClickClose();
        ASSERT_TRUE(until([] { return !starPage()->view->IsBusy(); }, 300));
        EXPECT_EQ(tutorials, 0) << "the tutorial waits for the star page";
        starPage()->OnClickClose();
        ASSERT_TRUE(until([] { return starPage() == nullptr; }, 120));
        // The number of tutorials is read only after the view has come to rest, so that one which
        // opens behind the star page has had its time to do so.
        ASSERT_TRUE(until([&] { return !page->view->IsTweening(); }, 300));
        EXPECT_EQ(tutorials, c.tutorials);
        if (c.tutorials > 0) {
            EXPECT_TRUE(page->IsPopupProccessing());
            page->OnClickClose();
            Frames(30);
            EXPECT_EQ(ends, 0) << "refused while the tutorial is open";
            // The holder is emptied before the callback runs, so TearDown does not quit the same
            // tutorial a second time.
            std::exchange(quitTutorial, nullptr)();
        }
        EXPECT_TRUE(closable(page));
        page->OnClickClose();
        ASSERT_TRUE(until([&] { return ends == 1; }, 120));
        // The page is removed and a frame is stepped before the next case, whose lookups by
        // component type search the whole scene.
        Engine::Destroy(page->GetSceneObject());
        Frames(1);
    }
}

TEST_F(UIMissionsPageTest, AnUnlockTutorialThatCannotOpenDoesNotHoldThePage) {
    setRelease("release_ScoreMode", 150);
    // Takes away the hook that SetUp installed. The release at 150 is met by the step from 145 to
    // 150, so the page does reach the point where it would open a tutorial and has to go on
    // without one.
    PlayerRequests::Current().openTutorialHelp = nullptr;
    auto* page = openPage({});
    ASSERT_TRUE(page);
    ASSERT_TRUE(until([&] { return closable(page); }, 400));
    page->OnClickClose();
    ASSERT_TRUE(until([&] { return ends == 1; }, 120));
}

TEST_F(UIMissionsPageTest, AMissionDoneBeforeShowsOnlyTheTreasurePanelAndClosesOnce) {
    // Progress is 10 before and after and the clear flag is off, so the play added nothing to the
    // mission and only the two treasure entries are left to show.
    auto* page = openPage({.before = 10,
                           .after = 10,
                           .cleared = false,
                           .treasure = {{.itemMstId = 801, .num = 2, .itemName = "Gem"},
                                        {.itemMstId = 802, .num = 1, .itemName = "Key"}}});
    ASSERT_TRUE(page);
    auto* widget = page->view->stageWidget();
    ASSERT_TRUE(widget);
    EXPECT_FALSE(widget->GetMission()) << "the widget is not filled";
    EXPECT_FALSE(widget->canvasGroup->GetSceneObject()->ActiveSelf());
    ASSERT_EQ(widget->tresureView->Rows().size(), 2u);
    EXPECT_EQ(text(widget->tresureView->Rows()[0]->textItem), "Gem");
    EXPECT_EQ(text(widget->tresureView->Rows()[0]->textItemNum), " <size=22>×</size> 2");
    // The box count is the number of treasure entries, 2, not the sum of their pieces, which would
    // be 2 + 1 = 3.
    EXPECT_EQ(text(widget->tresureView->textDeedBoxNum), "2");
    ASSERT_TRUE(until([&] { return page->view->hideTarget->ActiveSelf(); }));
    EXPECT_EQ(widget->GetViewMode(), Brevant::UI::GameResult::UIMissionBase::ViewMode::Tresure);
    page->OnClickClose();
    Frames(1);
    // After one frame the follow-ups may be running or already over. Only in the first case must
    // the press have been refused, so the check depends on it.
    if (page->IsPopupProccessing()) {
        EXPECT_EQ(ends, 0) << "the follow-ups start with the panel's reveal";
    }
    ASSERT_TRUE(until([&] { return !page->IsPopupProccessing(); }));
    // Full alpha tells that the reveal of the items had finished by the time the follow-ups were
    // over.
    EXPECT_FLOAT_EQ(widget->tresureView->objItem->Alpha(), 1.0f);
    page->OnClickClose();
    ASSERT_TRUE(until([&] { return ends == 1; }, 120)) << "one close ends a page that showed only treasure";
}

TEST_F(UIMissionsPageTest, TheBarStopsFullWhileTheCountShowsTheWholeSum) {
    // The count is the uncapped sum of progress and bonus as text, while the bar's expected value
    // is worked out in the loop. Index 3 picks mission 4, the one without a goal.
    struct Case {
        const char* name;
        std::int32_t missionIndex;
        std::int64_t after;
        std::int64_t need;
        std::int32_t bonus;
        bool cleared;
        std::string count;
    };
    for (const Case& c :
         {Case{"past the need", 0, 8, 10, 5, false, "13"}, Case{"inside the need", 0, 6, 10, 1, false, "7"},
          Case{"no goal at all", 3, 0, 0, 0, true, "0"}}) {
        SCOPED_TRACE(c.name);
        auto* page =
            openPage({.after = c.after, .cleared = c.cleared, .missionIndex = c.missionIndex, .need = c.need},
                     c.bonus);
        ASSERT_TRUE(page);
        ASSERT_TRUE(until([&] { return !page->view->IsTweening(); }, 400));
        const auto* widget = page->view->stageWidget();
        // 8 + 5 of 10 gives 1.3, which is held at 1; 6 + 1 of 10 gives 0.7. A need of 0 is taken
        // apart first, because it cannot be divided by, and counts as a full bar.
        const float expected =
            c.need == 0 ? 1.0f : std::min(1.0f, static_cast<float>(c.after + c.bonus) / c.need);
        EXPECT_NEAR(widget->sliderProgress->Value(), expected, 1e-4f);
        EXPECT_EQ(text(widget->textSliderProgressCount), c.count);
        EXPECT_EQ(text(widget->textBonusResult), "+" + std::to_string(c.bonus));
        // The clear mark follows the reply's flag and not the bar: with 13 of 10 the bar is full,
        // yet the play was told as not cleared and the mark stays off.
        EXPECT_EQ(widget->nodeClear->ActiveSelf(), c.cleared);
        Engine::Destroy(page->GetSceneObject());
        Frames(1);
    }
}

TEST_F(UIMissionsPageTest, MembersInTheStagesCostumeGetARowEachAndTheHelperItsOwn) {
    std::vector<Master::MemberMst> rows;
    for (const auto& [id, costume] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {3001, StageCostume}, {3002, StageCostume}, {3003, StageCostume}, {3004, 2}}) {
        Master::MemberMst row;
        row.memberMstId = id;
        row.costumeMstId = costume;
        rows.push_back(row);
    }
    fill(Master::MemberMasterTables::Current().members, rows);
    Member first(3001, false);
    Member other(3004, false);
    Member second(3002, false);
    Unit team;
    // Two of the three wear the stage's costume 10101, and 3004 wears costume 2, so the team's
    // grid gets two rows. The lent helper 3003 matches too and is counted in the grid of its own.
    team.Members = {&first, &other, &second};
    DataManager::Instance().Units = Units(team);
    auto* page = openPage({.lent = helper(false, 3003)});
    ASSERT_TRUE(page);
    const auto* widget = page->view->stageWidget();
    ASSERT_EQ(widget->transBonusGridTeam->ChildCount(), 2);
    ASSERT_EQ(widget->transBonusGridHelper->ChildCount(), 1);
    EXPECT_TRUE(widget->objBonusGrid->ActiveSelf());
    EXPECT_TRUE(widget->objMemberPlus->ActiveSelf());
    EXPECT_TRUE(widget->transBonusGridHelper->GetSceneObject()->ActiveSelf());
    for (Engine::Transform* grid : {widget->transBonusGridTeam.Get(), widget->transBonusGridHelper.Get()}) {
        for (int i = 0; i < grid->ChildCount(); ++i) {
            auto* row = grid->GetChild(i)
                            ->GetSceneObject()
                            ->GetComponent<Brevant::UI::GameResult::UIMissionMusicBonusMemeberPrefab>();
            EXPECT_EQ(text(row->textBonus), "+10%");
            // The same loop covers both grids, so the helper mark has to be on in the helper's
            // rows and off in the team's.
            EXPECT_EQ(row->objHelper->ActiveSelf(), grid == widget->transBonusGridHelper.Get());
        }
    }
    // The unit was filled with pointers to members that live only in this test, while DataManager
    // outlives it, so the units are emptied before the members go.
    DataManager::Instance().Units = Units();
}

TEST_F(UIMissionsPageTest, TapsSkipTheEntryThenDoNothingUntilCloseAndTreasureTakesASecondClose) {
    auto* page = openPage({.treasure = {{.itemMstId = 801, .num = 1, .itemName = "Gem"}}});
    ASSERT_TRUE(page);
    auto* widget = page->view->stageWidget();
    // Two frames let the entry begin, so that the tap falls inside it.
    Frames(2);
    tap();
    EXPECT_TRUE(widget->IsAnimSkip()) << "a touch during the entry skips it";
    // Skipped, the reveal and the clear run without waits; only the star's flight is waited for, well
    // inside the 2.11 s of a clear.
    ASSERT_TRUE(until([&] { return closable(page); }, 100));
    EXPECT_FLOAT_EQ(widget->ClearAnimWait(), 0.0f) << "a clear stage after the skip takes no time";
    for (int i = 0; i < 3; ++i) {
        tap();
    }
    EXPECT_EQ(ends, 0) << "taps on a settled page do nothing";
    EXPECT_TRUE(closable(page));
    page->OnClickClose();
    ASSERT_TRUE(until([&] { return closable(page); }, 120))
        << "the treasure panel makes way for a second close";
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(widget->GetViewMode(), Brevant::UI::GameResult::UIMissionBase::ViewMode::Tresure);
    page->OnClickClose();
    ASSERT_TRUE(until([&] { return ends == 1; }, 120));
}

// After a play that found treasure pieces the mission, its reward row with it, makes way for the treasure
// panel: the stand-in player tells what each view showed in turn, not the hidden mission's rows.
TEST_F(UIMissionsPageTest, TheStandInTellsTheMissionWithItsRewardThenTheTreasurePanelThatTookItsPlace) {
    using Brevant::Support::HeadlessPageWords;
    auto* page = openPage({.treasure = {{.itemMstId = 801, .num = 2, .itemName = "Gem"}}});
    ASSERT_TRUE(page);
    auto* widget = page->view->stageWidget();
    std::string told;
    // The words on show are folded in before the condition is asked, each time it is asked. A view
    // that comes and goes between two stops is told that way, and so is the one on which the wait
    // ends.
    const auto watch = [&](const std::function<bool()>& condition) {
        return until([&] {
            HeadlessPageWords::Fold(told, HeadlessPageWords::Shown("missions"));
            return condition();
        }, 400);
    };
    ASSERT_TRUE(watch([&] { return closable(page); }));
    // The 5 is the itemNum that SetUp gives the mission's row.
    EXPECT_EQ(told, "mission 1 cleared, reward  ×5");
    page->OnClickClose();
    // The panel shows its boxes, then what they gave.
    ASSERT_TRUE(watch([&] { return closable(page) && told.find("Gem") != std::string::npos; }));
    // Asked through the hierarchy, because a row under a hidden parent can still be active by its
    // own flag.
    EXPECT_FALSE(widget->objResultRewardItem->ActiveInHierarchy()) << "the mission's rows went with it";
    // The 1 counts the treasure entries and the 2 is that entry's number of pieces.
    EXPECT_EQ(told, "mission 1 cleared, reward  ×5 then treasure 1 boxes: Gem × 2");
}

TEST_F(UIMissionsPageTest, TheSecretPopupListsEachOpenedMissionOnceWithItsNumberAndRelease) {
    // Only 5 and 6 are put in the store. The reply names 6, 9 and 5 in that order, and the popup
    // is expected to keep the order and drop 9, which leaves 6 and then 5.
    openSecretMissions(StageId, {5, 6});
    auto& store = DataManager::Instance().GetMissions();
    // Mission 9 is not among the store's: its row is left out.
    auto* page =
        openPage({.cleared = false, .stars = 145, .opened = {{StageId, 6}, {StageId, 9}, {StageId, 5}}});
    ASSERT_TRUE(page);
    ASSERT_TRUE(until(
        [] { return Engine::SceneObject::FindComponentOfType<PopUpSecretMissionOpenController>(); }, 300));
    const auto& rowsShown =
        Engine::SceneObject::FindComponentOfType<PopUpSecretMissionOpenController>()->view->Rows();
    ASSERT_EQ(rowsShown.size(), 2u);
    EXPECT_EQ(text(rowsShown[0]->missionNo), "ミッション6");
    EXPECT_EQ(text(rowsShown[1]->missionNo), "ミッション5");
    // The expected text comes from the same function and the mission's own master row. The check
    // that it is not empty keeps two empty texts from passing as a match.
    const std::string release =
        Brevant::App::ClientData::Mission::ReleaseActionExtension::GetReleaseRequirements(
            &store.SecretMissions().GetSecretMission(6)->MissionMst());
    EXPECT_FALSE(release.empty());
    EXPECT_EQ(text(rowsShown[0]->missionInfo), release);
    EXPECT_TRUE(page->IsOpenSecretMission());
    EXPECT_TRUE(page->IsPopupProccessing()) << "closing waits for the popup";
    Dialogs().back()->BottomClose().Press();
    ASSERT_TRUE(until([&] { return !page->IsPopupProccessing(); }, 120));
    EXPECT_EQ(tutorials, 0) << "no star gain, no tutorial";
}

TEST_F(UIMissionsPageTest, AScoreAttackWithoutARewardClosesRightAfterItsWalk) {
    // The fixture's version is named in full because the class's own resultOf hides it and builds
    // mission plays only. For the same reason openPage is passed over and the end callback is set
    // by hand.
    auto result = ResultSceneFixture::resultOf(Mode::ScoreAttack, nullptr);
    GameResultRes::ScoreAttackResult scoreAttack;
    scoreAttack.totalScore = 500;
    scoreAttack.score = 500;
    auto* page =
        UIMissionsController::Create(nullptr, result, nullptr, result->Missions, {}, false, scoreAttack);
    ASSERT_TRUE(page);
    page->EventOnEnd = [this] { ++ends; };
    EXPECT_FALSE(page->IsPopupProccessing());
    ASSERT_TRUE(page->view->scoreAttack);
    ASSERT_TRUE(until([&] { return closable(page); }, 120));
    EXPECT_TRUE(page->view->scoreAttack->ClearGroup->ActiveSelf()) << "no tier this week";
    page->OnClickClose();
    ASSERT_TRUE(until([&] { return ends == 1; }, 120));
}

TEST_F(UIMissionsPageTest, AClearedMissionSharesTheCaptureAndCountsOneSharedGame) {
    installSharing();
    auto* page = openPage({});
    ASSERT_TRUE(page);
    auto* widget = page->view->stageWidget();
    EXPECT_TRUE(widget->tweetButton->ActiveSelf());
    // Both shares have to reach the outbox, while the events further down must stay at one, so the
    // second pass tells posting and counting apart.
    for (int share = 0; share < 2; ++share) {
        widget->OnClickShareTwitter();
        ASSERT_TRUE(until([&] { return sheet->Outbox().size() == static_cast<std::size_t>(share + 1); }, 10));
    }
    const auto& posted = sheet->Outbox().front();
    EXPECT_EQ(posted.text, "ミッションをクリアしました！  #Brevant") << "the text with the stage's name, here empty";
    ASSERT_TRUE(posted.picturePath);
    EXPECT_TRUE(std::filesystem::exists(*posted.picturePath));
    EXPECT_FALSE(posted.address);
    EXPECT_EQ(attribution->Events().size(), 1u) << "one shared game per widget";
    EXPECT_TRUE(widget->IsShared());
}

TEST_F(UIMissionsPageTest, TheTutorialStageHidesTheShareOfAClear) {
    // Set before the page opens and taken back at the end, since the flag lives in DataManager and
    // not in the page.
    DataManager::Instance().Tutorial().IsTutorialStagePlaying = true;
    auto* page = openPage({});
    ASSERT_TRUE(page);
    // The play is the same default clear that shows the share button in the test above, so the
    // hidden button comes from the tutorial flag and not from a missing clear.
    EXPECT_TRUE(page->view->stageWidget()->IsClear());
    EXPECT_FALSE(page->view->stageWidget()->tweetButton->ActiveSelf());
    DataManager::Instance().Tutorial().IsTutorialStagePlaying = false;
}

}  // namespace
}  // namespace ResultSceneTests
