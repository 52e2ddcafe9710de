/*
 * Checks the lists behind the schedule and achievement popup, then the popup's first and second
 * opening. The schedule list joins seasons with stage rows and sorts them against the clock into
 * current and future; the achievement list walks the player's stages and adds the clear counts and
 * the season's state. Both read shared player and master data, so each test stocks these before it
 * builds a list. The clock is held last, because stocking the tables waits on time. The opening
 * test leaves the clock running, as it waits for dialogs and a reply.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scenes/home/popups/HomePopupFixture.h"
#include "scenes/home/popups/schedule/UIPopupAchievementListPrefab.h"
#include "scenes/home/popups/schedule/UIPopupAchievementLogic.h"
#include "scenes/home/popups/schedule/UIPopupScheduleAchievementController.h"
#include "scenes/home/popups/schedule/UIPopupScheduleLogic.h"
#include "storage/master/StageMasters.h"

namespace {
namespace ScheduleTests {

using namespace ::HomePopupTests;
using namespace Brevant::Data::TypeMap::MasterData;
using Brevant::Scenes::Home::UIPopupAchievementLogic;
using Brevant::Scenes::Home::UIPopupScheduleLogic;
using Type = UIPopupScheduleLogic::ScheduleType;
using ::testing::ElementsAre;

class ScheduleAchievementLogicTest : public HomePopupFixture {
protected:
    // Negative seconds lie before the fixture's now; at(0) falls exactly on it.
    static Solvane::DateTime at(int seconds) { return now + Solvane::TimeSpan(0, 0, seconds); }
    // key identifies the season and stage ties it to a stage row, so a season may name a stage
    // that does not exist, as 907 does with 999.
    static ScheduleMst seasonOf(std::int32_t key, std::int32_t stage, Solvane::DateTime from, Solvane::DateTime to) {
        ScheduleMst row;
        row.primaryKey = key;
        row.stageMstId = stage;
        row.seasonStartTime = from;
        row.seasonEndTime = to;
        return row;
    }
    static StageMst stageRow(std::int32_t id, bool stopped = false) {
        StageMst row;
        row.stageMstId = id;
        row.stageName = "Stage " + std::to_string(id);
        row.hasStoped = stopped ? 1 : 0;
        return row;
    }
    // The stages as the player's list holds them, named as their rows.
    static void musics(const std::vector<std::int32_t>& ids) {
        // Puts a whole new list in place of the player's, so stages from an earlier call do not
        // linger. Order matters, as the achievement list comes back in the order given here.
        Brevant::App::ClientData::Musics::List list;
        for (std::int32_t id : ids) {
            list.push_back(std::make_shared<Brevant::App::ClientData::Music>(stageRow(id)));
        }
        auto made = std::make_shared<Brevant::App::ClientData::Musics>();
        made->SetList(std::move(list));
        data().Musics = std::move(made);
    }
    // Reduces entries to their stage ids so that a whole list can be matched at once.
    static std::vector<std::int32_t> ids(const std::vector<UIPopupScheduleLogic::ClassData>& list) {
        std::vector<std::int32_t> out;
        for (const auto& entry : list) {
            out.push_back(entry.StageID);
        }
        return out;
    }
};

TEST_F(ScheduleAchievementLogicTest, SeasonsEndingOrStartingNowAreCurrentAndTutorialOrStoppedStagesAreLeftOut) {
    fill<StageMstTable>(std::vector{stageRow(201), stageRow(202), stageRow(203), stageRow(204, true), stageRow(205),
                                    stageRow(206)});
    // 901 ends now and 902 starts now, so both are current. 903 starts one second later and 906 an
    // hour later, which makes them future. 904 runs but its stage is stopped, and 907 runs but its
    // stage has no row.
    fill<ScheduleMstTable>(std::vector{seasonOf(901, 201, longAgo, at(0)), seasonOf(902, 202, at(0), farAhead),
                                       seasonOf(903, 203, at(1), farAhead), seasonOf(904, 204, longAgo, farAhead),
                                       seasonOf(905, 205, longAgo, at(-1)), seasonOf(906, 206, at(3600), farAhead),
                                       seasonOf(907, 999, longAgo, farAhead)});
    // 203 is left out on purpose: its title must then come from the stage row, as the last check
    // of this test expects.
    musics({201, 202, 206});
    holdClock();
    const UIPopupScheduleLogic logic;
    const auto current = logic.CreateScheduleList(Type::Now);
    // A superset match tolerates entries beyond those stocked here, so the stages that must be
    // absent are each denied separately.
    EXPECT_THAT(ids(current), ::testing::IsSupersetOf({201, 202}));
    EXPECT_THAT(ids(current), ::testing::Not(::testing::Contains(204))) << "a stopped stage";
    EXPECT_THAT(ids(current), ::testing::Not(::testing::Contains(999))) << "a stage with no row";
    EXPECT_THAT(ids(logic.CreateScheduleList(Type::Future)), ::testing::IsSupersetOf({203, 206}));
    // A season starting exactly now belongs to the current list and must not appear in both.
    EXPECT_THAT(ids(logic.CreateScheduleList(Type::Future)), ::testing::Not(::testing::Contains(202)));
    for (const auto& entry : current) {
        if (entry.StageID == 201) {
            EXPECT_EQ(entry.MusicTitle, "Stage 201");
            // The limit shows days without a time, joined by a full-width tilde.
            EXPECT_EQ(entry.Limit, longAgo.ToString("yy/MM/dd") + "～" + now.ToString("yy/MM/dd"));
        }
    }
    for (const auto& entry : logic.CreateScheduleList(Type::Future)) {
        if (entry.StageID == 203) {
            EXPECT_EQ(entry.MusicTitle, "Stage 203") << "a stage no mission names is still called by its name";
        }
    }
}

TEST_F(ScheduleAchievementLogicTest, AchievementsCountEachKindOnlyWhenClearedAndTheSecretMaximumIsTwenty) {
    fill<ScheduleMstTable>(std::vector{seasonOf(901, 301, longAgo, at(0))});
    musics({301, 302, 303});
    Brevant::Data::TypeMap::Basic::MissionClearCountContainer counts;
    // Each kind is given to a different mix of stages: 301 has stage and extra clears, 302 only
    // secret ones, 303 none at all.
    counts.stage = {{301, 4}};
    counts.ex = {{301, 2}};
    counts.secret = {{302, 3}};
    data().ClearCountContainer = counts;
    holdClock();
    const auto list = UIPopupAchievementLogic().CreateAchivementList(*data().Musics);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Title, "Stage 301");
    EXPECT_EQ(list[0].MissionNum, 4);
    EXPECT_EQ(list[0].MissionExNum, 2);
    // Taken from the mission data instead of a literal, since the maximum of extra missions
    // depends on what is loaded there.
    EXPECT_EQ(list[0].MissionExMax, data().GetMissions().GetExtraMissionCount(301));
    // 301 has no secret clear, so its secret maximum stays at zero; 302 below has three and gets
    // the full maximum.
    EXPECT_EQ(list[0].MissionSecretMax, 0);
    EXPECT_TRUE(list[0].IsNow) << "a season ending exactly now";
    EXPECT_EQ(list[1].MissionNum, 0);
    EXPECT_EQ(list[1].MissionSecretNum, 3);
    EXPECT_EQ(list[1].MissionSecretMax, UIPopupAchievementLogic::SecretMissionMax);
    EXPECT_FALSE(list[1].IsNow);
    std::vector<bool> rows;
    for (const auto& entry : list) {
        rows.push_back(entry.HasAny());
    }
    // 303 remains in the list but has nothing to count, which HasAny tells apart from the other
    // two.
    EXPECT_THAT(rows, ElementsAre(true, true, false));
}

TEST_F(ScheduleAchievementLogicTest, TheExplanationShowsAtTheFirstOpeningOnlyAndItsCloseIsReportedOnce) {
    using Brevant::Scenes::Home::UIPopupScheduleAchievementController;
    unannounced(ContentType::TutorialSchedule);
    // Has to be scripted before the explanation is closed, as closing it sends the report this
    // answers.
    script("/api/content_open/add_content_type", {{"payload", {{"addContentType", 16}}}});
    musics({101});
    Brevant::Data::TypeMap::Basic::MissionClearCountContainer counts;
    counts.stage = {{101, 2}};
    data().ClearCountContainer = counts;
    // Both openings count into this one variable, so a second report would show as 2.
    int finished = 0;
    ASSERT_NE(UIPopupScheduleAchievementController::Open([&finished] { ++finished; }), nullptr);
    ASSERT_EQ(tutorialDialogs.size(), 1u);
    EXPECT_EQ(tutorialDialogs.front().text, dialogOf(Brevant::App::ClientData::TutorialPopup::TutorialSchedule));
    EXPECT_EQ(all<Brevant::Scenes::Home::UIPopupAchievementListPrefab>().size(), 1u);
    EXPECT_EQ(finished, 0) << "not before the explanation is closed and reported";
    // Plays the player closing the explanation. The callback follows only after the report has
    // gone out, hence the wait.
    tutorialDialogs.front().onQuit();
    ASSERT_TRUE(until([&finished] { return finished == 1; }));
    EXPECT_EQ(sentPayload("/api/content_open/add_content_type")["contentType"], 16);

    Dialogs().back()->BottomClose().Press();
    // The first popup must be gone before the second opens, or the later wait for a dialog would
    // be met by the old one.
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));
    ASSERT_NE(UIPopupScheduleAchievementController::Open([&finished] { ++finished; }), nullptr);
    ASSERT_TRUE(until([] { return !Dialogs().empty(); }));
    EXPECT_EQ(tutorialDialogs.size(), 1u) << "the second opening explains nothing";
    // Gives a stray second callback ten frames to arrive before the count is read.
    Engine::Loop::StepFrames(10, 1.0f / 60.0f);
    EXPECT_EQ(finished, 1);
}

}  // namespace ScheduleTests
}  // namespace
