/*
 * Checks how the field's logic picks its focus, notices a newly cleared mission and guards its
 * clear effects. The logic compares a cached copy of the mission that was played with the list
 * given on the next entry: incomplete then and complete now means a clear. That copy is static, so
 * it carries over from one logic object to the next. Some tests drive a bare logic object, others
 * go through the controller and run frames until the effects end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "scenes/pregame/field/FieldFixture.h"

namespace {
namespace MissionFieldLogicTests {

using namespace FieldTests;

class MissionFieldLogicTest : public FieldFixture {
protected:
    // A pre-game entry after a play: the field of a fresh scene given the stage's missions as they are now.
    void enter(MissionList missions, bool areaComplete = false) {
        // A new logic object drops the flags and the focus of the last visit, while the static
        // copy of the played mission survives, as it would between two scenes.
        controller->logic = MissionFieldLogic();
        Show(std::move(missions), -1, areaComplete);
    }
    // Plays the clear animation with a different marker in each callback, so the list shows which
    // way it went: a cleared mission, a completed area, or neither, when the passed callback runs.
    // No frame passes before the list is returned, so the callbacks have to run within the call.
    std::vector<std::string> outcome() {
        std::vector<std::string> fired;
        controller->OnClearAnim = [&fired] { fired.push_back("cleared"); };
        controller->OnAllClearAnim = [&fired] { fired.push_back("area"); };
        controller->PlayClearAnim([&fired] { fired.push_back("titles"); });
        return fired;
    }
};

TEST_F(MissionFieldLogicTest, TheFirstFocusIsTheFirstIncompleteMissionOrTheLastWhenAllAre) {
    struct Case {
        std::int32_t complete;
        std::int32_t focus;
    };
    // The focus counts from 0. With 4 of 10 complete it is index 4, mission 5; with all 10
    // complete it stops at 9, the last mission, and not at 10.
    for (const Case& entry : {Case{0, 0}, Case{4, 4}, Case{10, 9}}) {
        SCOPED_TRACE(entry.complete);
        MissionFieldLogic logic;
        logic.SetData(StageMissions(10, entry.complete), false);
        EXPECT_EQ(logic.ReferenceIndex, entry.focus);
        EXPECT_FALSE(logic.IsCleared);
    }
}

TEST_F(MissionFieldLogicTest, ANewlyClearedMissionIsTheFocusFiresTheClearAndMovesOnOnce) {
    enter(StageMissions(10, 4));
    // The copy played is incomplete, and the next list has mission 5 complete. This difference is
    // what makes the clear.
    controller->OnStartPuzzle(StageMission(5, false));

    enter(StageMissions(10, 5));
    EXPECT_TRUE(controller->logic.IsCleared);
    EXPECT_EQ(controller->logic.ReferenceIndex, 4) << "mission 5";
    EXPECT_EQ(layout->Index, 4);
    EXPECT_EQ(MissionFieldLogic::lastCache(), nullptr) << "the copy is used up";
    EXPECT_EQ(outcome(), std::vector<std::string>{"cleared"});

    int finished = 0;
    // The focus has already moved from 4 to 5 when the call returns; the effects play over the
    // following frames and hold the lock meanwhile.
    EXPECT_TRUE(controller->TryStageIndex(0, [&finished] { ++finished; }));
    EXPECT_EQ(controller->logic.ReferenceIndex, 5) << "mission 6";
    EXPECT_TRUE(controller->IsBusy());
    EXPECT_TRUE(view->clearDirection->GetSceneObject()->ActiveSelf());
    Frames(3);
    EXPECT_FALSE(controller->IsBusy()) << "unlocked once the clear direction has played";
    EXPECT_EQ(finished, 1) << "clear then next-mission effect, then finish";
    EXPECT_FALSE(view->clearDirection->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Preset::SeMissionClear), 1);

    enter(StageMissions(10, 5));
    EXPECT_FALSE(controller->logic.IsCleared) << "a second entry without a play clears nothing";
    EXPECT_EQ(outcome(), std::vector<std::string>{"titles"});
}

TEST_F(MissionFieldLogicTest, ReplayingACompleteMissionClearsNothingButKeepsTheCopyAndTheAreaFlag) {
    // Mission 3 was already complete when it was played, so the entry finds no step from
    // incomplete to complete.
    controller->OnStartPuzzle(StageMission(3, true));
    enter(StageMissions(10, 4), true);
    EXPECT_FALSE(controller->logic.IsCleared);
    ASSERT_NE(MissionFieldLogic::lastCache(), nullptr);
    EXPECT_EQ(MissionFieldLogic::lastCache()->MissionId(), 3);
    EXPECT_TRUE(controller->logic.IsAreaComplete) << "taken over for a mission in the list";
    EXPECT_EQ(outcome(), std::vector<std::string>{"area"});
}

TEST_F(MissionFieldLogicTest, AMissionOfAnotherStageOrKindChangesNeitherFlag) {
    // Both played missions have id 5, like a complete mission in the list, but one differs in
    // stage and the other in kind. A match by id alone would wrongly set the flags.
    for (const auto& played : std::vector<std::shared_ptr<MissionFieldLogic::MissionBase>>{
             StageMission(5, false, kStage + 1), Extra(5, false)}) {
        MissionFieldLogic::CacheMission(played);
        MissionFieldLogic logic;
        logic.SetData(StageMissions(10, 5), true);
        EXPECT_FALSE(logic.IsCleared);
        EXPECT_FALSE(logic.IsAreaComplete);
        EXPECT_NE(MissionFieldLogic::lastCache(), nullptr);
    }
    // The loop cached the extra mission last, and caching null leaves it in place.
    MissionFieldLogic::CacheMission(nullptr);
    EXPECT_EQ(MissionFieldLogic::lastCache()->Category(), MissionFieldLogic::MissionBase::ReceiveCategory::Extra)
        << "none keeps the copy";
}

TEST_F(MissionFieldLogicTest, NextPreviousAndLookupsStayInsideTheList) {
    MissionFieldLogic logic;
    EXPECT_FALSE(logic.Next());
    EXPECT_FALSE(logic.Previous());
    EXPECT_EQ(logic.GetData(0), nullptr);
    logic.SetData(StageMissions(3, 0), false);
    EXPECT_FALSE(logic.Previous());
    EXPECT_TRUE(logic.Next());
    EXPECT_TRUE(logic.Next());
    EXPECT_FALSE(logic.Next()) << "at the last mission";
    // Offsets count from the focus, which is now 2. So -2 reaches index 0 with mission 1, and 1
    // falls past the end.
    EXPECT_EQ(logic.GetData(-2)->MissionId(), 1);
    EXPECT_EQ(logic.GetData(1), nullptr);
    std::vector<std::int32_t> visited;
    // The returned bool steers the walk: it goes right from the focus until it gets false, then
    // left until it gets false again. From index 2 the offsets 1 and -3 are the empty places
    // beyond each end, so both are visited once.
    logic.DataSetLoop([&visited](std::int32_t point, const auto& mission) {
        visited.push_back(point);
        return mission != nullptr;
    });
    EXPECT_EQ(visited, (std::vector<std::int32_t>{0, 1, -1, -2, -3}));
}

TEST_F(MissionFieldLogicTest, TheClearEffectsRefuseWhileBusyAndTheLastMissionPlaysTheClearAlone) {
    Show(StageMissions(10, 9));
    int finished = 0;
    EXPECT_FALSE(controller->TryStageIndex(0, [&finished] { ++finished; })) << "no mission after the last";
    EXPECT_FALSE(controller->IsBusy()) << "the clear alone does not lock";
    Frames(2);
    EXPECT_EQ(finished, 1) << "finish still runs";

    EXPECT_TRUE(controller->PlaySecretClearEffect([&finished] { ++finished; }));
    EXPECT_TRUE(controller->IsBusy());
    // A refused callback would add 10, so it could not pass for an accepted one. The expected 2 is
    // 1 from the first call and 1 from the secret effect.
    EXPECT_FALSE(controller->TryStageIndex(0, [&finished] { finished += 10; }));
    EXPECT_FALSE(controller->PlaySecretClearEffect([&finished] { finished += 10; }));
    const float before = layout->ContentX();
    controller->MoveIndex(2);
    Frames(2);
    EXPECT_EQ(finished, 2) << "the refusals never call back";
    EXPECT_FALSE(controller->IsBusy());
    EXPECT_FLOAT_EQ(layout->ContentX(), before) << "no scroll was started while busy";
}

}  // namespace MissionFieldLogicTests
}  // namespace
