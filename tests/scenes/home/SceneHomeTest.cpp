/*
 * Checks the ways out of Home into the pre-game and team editing, and what a visit to Home loads.
 * Most tests open Home through the fixture, act on its controller or set a start place beforehand,
 * and then step frames until the expected controller is found and no screen switch is running. The
 * order and number of server requests are read back from the recorded paths. Start places are
 * static state that the next Home takes, so they are set before Home opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/layout/UiFixture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "player/stages/Musics.h"
#include "scenes/home/HomeSceneFixture.h"
#include "scenes/home/SceneHomeController.h"
#include "scenes/pregame/shared/MissionPreparer.h"
#include "scenes/teamedit/shared/PageTeamEditController.h"
#include "storage/master/EventMasterTables.h"
#include "storage/records/LocalDBManager.h"
#include "ui/common/SceneChangeTemplate.h"
#include "ui/widgets/SceneChange.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace HomeTests {

using namespace ::HomeTests;

class SceneHomeTest : public HomeSceneFixture {
protected:
    // The stage of the pre-game that opened, or 0 when none did.
    static std::int32_t preGameStage() {
        // Waits for a pre-game that has its arguments and whose switch has ended; the controller
        // alone can be found while the switch is still under way. The result of the wait is not
        // looked at, because the return line tests the pointers again. A pre-game that opened
        // without a Music also gives 0.
        ScenePreGameController* preGame = nullptr;
        until([&preGame] {
            preGame = Engine::SceneObject::FindComponentOfType<ScenePreGameController>();
            return preGame && preGame->Arguments() && !Brevant::Core::Manager::ScreenTransitionManager::IsSwitching();
        });
        return preGame && preGame->Arguments() && preGame->Arguments()->Music ? preGame->Arguments()->Music->Id() : 0;
    }
};

TEST_F(SceneHomeTest, ThePlayButtonOpensTheFirstStagesPreGameInMissionMode) {
    SceneHomeController* home = visitedHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->playButton);
    home->playButton->Click();
    // A second press while the first's prepare is on its way opens nothing more.
    ASSERT_TRUE(until([] { return Brevant::App::PreGame::MissionPreparer::IsRunning(); }));
    // The wait above makes sure the first press's prepare is running, so this false comes from the
    // refusal of a second opening and not from a press that had no effect yet.
    EXPECT_FALSE(home->OpenPreGame());
    EXPECT_EQ(preGameStage(), 101);
    EXPECT_EQ(data().GameMode, GameMode::Mission);
    const std::vector<std::string> sent = sentPaths();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "/api/mission/prepare_puzzle"), 1)
        << "the pre-game opens after the stage's prepare chain, once";
    EXPECT_EQ(log.Count("Home opens the pre-game of stage 101"), 1u);
}

// The curtain as the start-up makes it: the switch into Home closes it, and Home must open it again, or
// its buttons refuse every tap while the change seems under way.
TEST_F(SceneHomeTest, HomeOpensTheCurtainOfItsSwitchAndItsPlayButtonTakesTheFirstTap) {
    Engine::Template("SceneChange", Brevant::UI::SceneChangeTemplate::Build).Instantiate()->MarkPersistent();
    // The curtain has to exist before the switch starts, since the check that follows expects it
    // to be changing already.
    Brevant::Core::Manager::ScreenTransitionManager::SwitchStart(Level::Home, 0, true, nullptr);
    ASSERT_TRUE(Brevant::UI::SceneChange::IsSceneChangeing());
    SceneHomeController* home = nullptr;
    // Looks Home up again on each pass and accepts it once both the switch and the curtain's
    // change have ended. Either one still running could swallow the tap below.
    ASSERT_TRUE(until([&home] {
        home = Engine::SceneObject::FindComponentOfType<SceneHomeController>();
        return home && !Brevant::Core::Manager::ScreenTransitionManager::IsSwitching() &&
               !Brevant::UI::SceneChange::IsSceneChangeing();
    })) << "the curtain opens over Home";
    EXPECT_FALSE(Brevant::UI::SceneChange::Instance()->IsClosed());
    // Taps the middle of the button's box on the screen instead of calling Click, so anything that
    // still holds back input over Home makes the test fail.
    UiTests::Tap(UiTests::WorldBox(home->playButton->GetTransform()->GetLayoutRect()).Center());
    EXPECT_EQ(preGameStage(), 101);
}

TEST_F(SceneHomeTest, AStartStageOpensItsPreGameOnceAfterTheVisitsPopupsAndAnUnknownOneStaysHome) {
    // The start stage is set before Home is opened, because Home takes it during its visit. The
    // login bonus gives that visit a popup which has to end first.
    SceneHomeController::SetStartStage(102);
    visit({{"hasLoginBonus", 1}});
    ASSERT_NE(openHome(), nullptr);
    EXPECT_EQ(preGameStage(), 102);
    const std::vector<std::string> sent = sentPaths();
    // The positions in the list of sent paths give the order of the requests. A path on the left
    // that was never sent would be end(), which is less than no other position, so each comparison
    // also shows that its earlier request was made.
    const auto visited = std::find(sent.begin(), sent.end(), "/api/home/get_basic_data_everytime");
    EXPECT_LT(visited, std::find(sent.begin(), sent.end(), "/api/mission/prepare_puzzle"));
    EXPECT_LT(std::find(sent.begin(), sent.end(), "/api/login_bonus/get_login_bonus"),
              std::find(sent.begin(), sent.end(), "/api/mission/prepare_puzzle"))
        << "the login bonus ends before the start stage opens";

    // The second Home has no start stage left to take. Thirty frames of a sixtieth of a second,
    // half a second in all, give a wrong opening time to replace Home.
    SceneHomeController* again = visitedHome();
    ASSERT_NE(again, nullptr);
    Engine::Loop::StepFrames(30, 1.0f / 60.0f);
    EXPECT_NE(Engine::SceneObject::FindComponentOfType<SceneHomeController>(), nullptr)
        << "the start stage is taken by the first Home only";

    // Two refusals: a stage number that is not in the list, and then no number while the list is
    // empty, so that there is no first stage to fall back on. Home must still be there afterwards.
    EXPECT_FALSE(again->OpenPreGame(999));
    data().Musics->SetList({});
    EXPECT_FALSE(again->OpenPreGame());
    Engine::Loop::StepFrames(30, 1.0f / 60.0f);
    EXPECT_NE(Engine::SceneObject::FindComponentOfType<SceneHomeController>(), nullptr);
}

// Team editing's way in has no stage: nothing is prepared, the editing opens at once over the pre-game, and
// its end leads back to Home, once.
TEST_F(SceneHomeTest, AStartAtTeamEditingOpensItOverThePreGameWithoutAStageAndItsEndLeadsHome) {
    using Brevant::Scenes::TeamEdit::PageTeamEditController;
    using Target = Brevant::App::PreGame::ScenePreGameArgs::EFirstTargetUI;
    SceneHomeController::SetStartTeamEdit();
    ASSERT_NE(openHome(), nullptr);
    PageTeamEditController* editor = nullptr;
    ASSERT_TRUE(until([&editor] {
        editor = Engine::SceneObject::FindComponentOfType<PageTeamEditController>();
        return editor && !Brevant::Core::Manager::ScreenTransitionManager::IsSwitching();
    })) << "team editing over the pre-game";
    const auto* preGame = Engine::SceneObject::FindComponentOfType<ScenePreGameController>();
    ASSERT_NE(preGame, nullptr);
    EXPECT_EQ(preGame->Arguments()->FirstTargetUI, Target::UnitEdit);
    EXPECT_EQ(preGame->Arguments()->Music, nullptr);
    const std::vector<std::string> sent = sentPaths();
    // find gives end() when the path is absent, so equality here means that no prepare was sent.
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "/api/mission/prepare_puzzle"), sent.end());

    editor->End();
    ASSERT_TRUE(until([] {
        return Engine::SceneObject::FindComponentOfType<SceneHomeController>() &&
               !Brevant::Core::Manager::ScreenTransitionManager::IsSwitching();
    })) << "its end leads back to Home";
    Engine::Loop::StepFrames(30, 1.0f / 60.0f);
    EXPECT_EQ(Engine::SceneObject::FindComponentOfType<PageTeamEditController>(), nullptr)
        << "the start place is taken by the first Home only";
}

// Without a running event the event's pre-game shows neither challenge nor start, and the player is stuck.
TEST_F(SceneHomeTest, TheVisitTakesTheRunningEventOfNow) {
    using namespace Brevant::Data::TypeMap::MasterData;
    // Makes one row whose opening and start share one time, as do its end and its closing. The
    // type is the last digit of the id: 71 gives 1 and 82 gives 2.
    const auto cycle = [](std::int32_t eventId, Solvane::DateTime from, Solvane::DateTime to) {
        EventCycleMst row;
        row.eventCycleMstId = eventId;
        row.eventId = eventId;
        row.eventType = static_cast<std::int32_t>(eventId % 10);
        row.eventOpenStartTime = from;
        row.eventStartTime = from;
        row.eventEndTime = to;
        row.eventOpenEndTime = to;
        return row;
    };
    const Solvane::TimeSpan day(24, 0, 0);
    // Event 71 ran from two days ago until yesterday, and event 82 runs from yesterday until
    // tomorrow. The ended one stands first, so taking the first row would pick the wrong event.
    std::vector<EventCycleMst> rows{cycle(71, now - day - day, now - day), cycle(82, now - day, now + day)};
    Brevant::Core::Manager::LocalDBManager::LocalInsertData(
        rows, Brevant::Core::Manager::LocalDBManager::InsertType::Default, nullptr);
    auto& table = EventMasterTables::Current().eventCycles;
    // The table has to hold both new rows before Home is visited, hence the wait for a count of 2.
    table.Expand(nullptr);
    ASSERT_TRUE(until([&table] { return table.GetCount() == 2; }));

    // Cleared so that the event found after the visit can only have been set by the visit.
    data().SetEventCycleMst(nullptr);
    ASSERT_NE(visitedHome(), nullptr);
    ASSERT_TRUE(data().GetEventCycleMst());
    EXPECT_EQ(data().GetEventCycleMst()->eventId, 82) << "the run of now, not the ended one";
}

}  // namespace HomeTests
}  // namespace
